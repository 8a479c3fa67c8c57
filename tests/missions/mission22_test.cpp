// Armor: a swing strikes down a rocket only within the sword's reach, and every swing, hit or miss,
// costs the same wait; a rocket that gets through fells the knight, after which nothing more
// happens until the loss; the tank fires one rocket at a time, only during play.
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission22/armaduraj22.h"
#include "missions/mission22/cohete_22.h"
#include "missions/mission22/tanquej22.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego22";
constexpr int kNever = 1000000;

armaduraj22& knight_of(MissionRun& run) {
    return *static_cast<armaduraj22*>(run.first("armaduraj22"));
}
tanquej22& tank_of(MissionRun& run) {
    return *static_cast<tanquej22*>(run.first("tanquej22"));
}

// Play running, the tank's own rockets out of the way and its next shot put off, so that a test
// places the only rocket there is.
void quiet_field(MissionRun& run) {
    run.dismiss_briefing();
    tank_of(run).set_timer(0, kNever);
    for (eng::Instance* r : run.all("cohete_22")) r->destroy();
    run.step();
    run.game().sounds().take_started();
}

// A rocket on the tank's line whose box ends `gap` units before the knight's, flying at him.
cohete_22& rocket_at_gap(MissionRun& run, double gap) {
    const armaduraj22& knight = knight_of(run);
    auto* rocket = run.game().create<cohete_22>(tank_of(run).x, tank_of(run).y);
    rocket->body().set_position(knight.bbox().r + gap + (rocket->x - rocket->bbox().l), rocket->y);
    return *rocket;
}

// Touching him, or within a unit of it, the rocket has already got through: the swing comes too
// late and it bursts on him instead.
TEST(Mission22, ASwingStrikesDownTheRocketOnlyWithinTheSwordsReach) {
    struct Case {
        double gap;
        bool struck, fells;
    };
    for (const Case& c :
         {Case{0.5, false, true}, Case{1, false, true}, Case{1.5, true, false}, Case{50, true, false},
          Case{99.5, true, false}, Case{100, false, false}, Case{300, false, false}}) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        MissionRun run(kScene, 1);
        quiet_field(run);
        const int id = rocket_at_gap(run, c.gap).id();
        run.tap(640, 360);
        run.step();
        const std::vector<std::string> heard = run.game().sounds().take_started();
        auto count = [&](const std::string& s) { return std::count(heard.begin(), heard.end(), s); };
        EXPECT_EQ(count("snd_lanzarj2"), 1) << "he swings either way";
        EXPECT_EQ(knight_of(run).puedoatacar, 0);
        EXPECT_EQ(run.globals().puntajej[22], c.struck ? 1 : 0);
        EXPECT_EQ(count("snd_recarga1j2"), c.struck ? 1 : 0);
        EXPECT_EQ(run.game().find_id(id) == nullptr, c.struck || c.fells);
        EXPECT_EQ(run.all("explosion").size(), c.struck || c.fells ? 1u : 0u) << "it bursts where it is";
        EXPECT_EQ(knight_of(run).perdi, c.fells ? 1 : 0);
        EXPECT_EQ(knight_of(run).sprite->name, c.fells ? "spr_armadura_muerta" : "spr_armadura_ataca");
    }
}

// A hit and a miss cost the same: no swing until 30 steps after the swing's animation has ended,
// and then he is on guard again.
TEST(Mission22, EverySwingCostsTheSameWaitBeforeTheNext) {
    for (bool hit : {true, false}) {
        SCOPED_TRACE(hit ? "a hit" : "a miss");
        MissionRun run(kScene, 2);
        quiet_field(run);
        if (hit) rocket_at_gap(run, 50);
        armaduraj22& knight = knight_of(run);
        std::vector<int> swings;
        for (int n = 0; n < 140; ++n) {
            run.tap(640, 360);
            run.step();
            for (const std::string& s : run.game().sounds().take_started())
                if (s == "snd_lanzarj2") swings.push_back(n);
            if (n == 45) {
                EXPECT_EQ(knight.anim_speed, 0) << "he holds the swing's end while he recovers";
                EXPECT_EQ(knight.shown_frame(), knight.sprite->frames() - 1);
            }
        }
        ASSERT_GE(swings.size(), 2u);
        const int wait = swings[1] - swings[0];
        const int animation = int(std::ceil(knight.sprite->frames() / armaduraj22::kAnimSpeed));
        // The swing's first frame advance comes in the step of the press.
        EXPECT_NEAR(wait, animation + armaduraj22::kRecoverySteps, 1);
        EXPECT_EQ(run.globals().puntajej[22], hit ? 1 : 0) << "the rocket was struck once";
    }
}

// The rocket that gets through bursts on him and fells him. The freeze his fall raises lasts only
// until the master controller's next step; after that the fallen knight swings no more and the tank
// holds its fire, and the loss comes 30 steps after the hit.
TEST(Mission22, ARocketThatGetsThroughFellsTheKnightAndTheLossFollows) {
    MissionRun run(kScene, 3);
    quiet_field(run);
    armaduraj22& knight = knight_of(run);
    run.globals().puntajej[22] = 9;
    rocket_at_gap(run, 20);
    const int hit = run.steps_until(20, [&] { return knight.perdi == 1; });
    ASSERT_GT(hit, 0);
    const std::vector<std::string> heard = run.game().sounds().take_started();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "snd_dolor"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "snd_explosion_8bit"), heard.end());
    EXPECT_TRUE(run.all("cohete_22").empty());
    EXPECT_EQ(run.all("explosion").size(), 1u);
    EXPECT_EQ(knight.sprite->name, "spr_armadura_muerta");
    EXPECT_EQ(run.globals().algo, armaduraj22::kHitFreeze) << "frozen for the rest of the step";
    run.step();
    EXPECT_EQ(run.globals().algo, 0) << "the master controller has worked the freeze out again";

    tank_of(run).set_timer(0, 5);
    int fired = 0, swung = 0, lost_after = 0;
    for (int n = 2; n <= 40 && lost_after == 0; ++n) {
        run.tap(640, 360);
        run.step();
        for (const std::string& s : run.game().sounds().take_started()) {
            fired += s == "snd_disparo_pistola";
            swung += s == "snd_lanzarj2";
        }
        if (run.globals().perder == 1) lost_after = n;
    }
    EXPECT_EQ(fired, 0) << "the tank fires at no fallen knight";
    EXPECT_TRUE(run.all("cohete_22").empty());
    EXPECT_EQ(swung, 0) << "a fallen knight swings no more";
    EXPECT_EQ(run.globals().puntajej[22], 9) << "nor scores the tenth";
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_NEAR(lost_after, armaduraj22::kStepsToLoss, 1);
}

// Hit in the middle of his recovery, he stays down when it ends.
TEST(Mission22, AKnightFelledWhileRecoveringStaysDown) {
    MissionRun run(kScene, 4);
    quiet_field(run);
    armaduraj22& knight = knight_of(run);
    run.tap(640, 360);  // a miss, with nothing there
    run.step(40);
    rocket_at_gap(run, 10);
    ASSERT_GT(run.steps_until(10, [&] { return knight.perdi == 1; }), 0);
    run.step(30);
    EXPECT_EQ(knight.sprite->name, "spr_armadura_muerta");
    EXPECT_EQ(knight.puedoatacar, 0);
}

TEST(Mission22, TheTenthRocketStruckWins) {
    MissionRun run(kScene, 5);
    quiet_field(run);
    run.globals().puntajej[22] = 9;
    rocket_at_gap(run, 40);
    run.tap(640, 360);
    run.step();
    EXPECT_EQ(run.globals().puntajeparcial, 10);
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().perder, 0);
}

// The first rocket leaves the barrel 90 steps after the scene starts if play runs then, and flies
// flat at the knight; no second one is fired while it is in flight.
TEST(Mission22, TheTankFiresOneRocketAtATimeFlatAtTheKnightAndOnlyDuringPlay) {
    MissionRun run(kScene, 6);
    // Held under the briefing, its first try finds play frozen.
    for (int n = 0; n < tanquej22::kFirstShot + 5; ++n) {
        run.step();
        ASSERT_TRUE(run.all("cohete_22").empty()) << "step " << n;
    }
    run.dismiss_briefing();
    tanquej22& tank = tank_of(run);
    const int fired =
        run.steps_until(int(tanquej22::kLongestWait) + 1, [&] { return !run.all("cohete_22").empty(); });
    ASSERT_GT(fired, 0);
    const eng::Instance& rocket = *run.first("cohete_22");
    // Born at the muzzle, it has flown one step since.
    EXPECT_NEAR(rocket.x, tank.x - tanquej22::kMuzzleOffset - cohete_22::kCruise, 0.01);
    EXPECT_GT(tank.anim_speed, 0) << "it recoils";
    const double x = rocket.x;
    run.step(10);
    EXPECT_NEAR((x - rocket.x) / 10, cohete_22::kCruise, 0.05);
    EXPECT_NEAR(rocket.y, tank.y, 1e-3) << "no gravity on it";
    run.step(15);
    EXPECT_EQ(tank.anim_speed, 0);
    EXPECT_EQ(tank.frame, 0) << "the recoil ends back at rest";

    tank.set_timer(0, 1);
    run.step(2);
    EXPECT_EQ(run.all("cohete_22").size(), 1u);
}

TEST(Mission22, ARocketThatLeavesTheSceneGoesWithoutABurst) {
    MissionRun run(kScene, 7);
    quiet_field(run);
    auto* rocket = run.game().create<cohete_22>(-200, 300);
    const int id = rocket->id();
    run.step(2);
    EXPECT_EQ(run.game().find_id(id), nullptr);
    EXPECT_TRUE(run.all("explosion").empty());
    EXPECT_EQ(run.times_started("snd_explosion_8bit"), 0);
}

}  // namespace
