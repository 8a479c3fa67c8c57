// Cowboy: a player who never fires or only mashes the screen loses; the gun, the bullets and the
// field's things behave as the mission says. The bot's wins are in the mission table test.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission07/barrilj6.h"
#include "missions/mission07/botellaj7.h"
#include "missions/mission07/cactusj6.h"
#include "missions/mission07/creadores_j7.h"
#include "missions/mission07/jugador1j6.h"
#include "missions/mission07/piedraj6.h"
#include "missions/mission07/proyectil1j6.h"
#include "tests/missions/mission07_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

using mission07bot::kPlaySteps;
using mission07bot::kReload;

// What a test hears: every sound started while it steps the run through here, from now on.
class Ears {
public:
    explicit Ears(MissionRun& run) : run_(run) { run_.game().sounds().take_started(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            run_.step();
            for (std::string& s : run_.game().sounds().take_started()) heard_.push_back(std::move(s));
        }
    }
    // Steps until `done` holds, at most `most` steps.
    template <class Done>
    void step_until(Done&& done, int most) {
        for (int i = 0; i < most && !done(); ++i) step();
    }
    int count(const std::string& name) const { return int(std::count(heard_.begin(), heard_.end(), name)); }
    void forget() { heard_.clear(); }

private:
    MissionRun& run_;
    std::vector<std::string> heard_;
};

// An empty range with play running: no source fills it, and nothing stands or flies in it, so a
// test puts down just what it looks at. The cowboy is still riding.
struct EmptyRange {
    explicit EmptyRange(uint64_t seed = 1) : run("room_juego7", seed) {
        run.dismiss_briefing();
        for (const char* kind : {"creadordecosasj6", "creador_bottellas", "barrilj6", "cactusj6", "piedraj6",
                                 "botellaj7", "proyectil1j6", "particulas", "particulas_sinf_menor"})
            for (eng::Instance* i : run.all(kind)) i->destroy();
        run.step();
        cowboy = run.game().first<jugador1j6>();
    }
    // Waits until the gun is loaded (at most one reload), then holds him still at `y`, riding up.
    void ready_at(double y) {
        for (int i = 0; i <= kReload && cowboy->armado == 0; ++i) run.step();
        cowboy->body().set_position(cowboy->x, y);
        cowboy->direccion = 0;
    }
    std::vector<proyectil1j6*> bullets() { return run.game().all<proyectil1j6>(); }
    size_t debris() { return run.all("particulas").size(); }
    // Pieces of debris dressed in a sprite whose name starts so.
    int debris_dressed_as(std::string_view sprite) {
        int n = 0;
        for (eng::Instance* chip : run.all("particulas")) n += chip->sprite->name.starts_with(sprite);
        return n;
    }

    MissionRun run;
    jugador1j6* cowboy = nullptr;
};

// Mashing loses in the mission table; a player who never touches the screen loses on the clock.
TEST(Mission7Cowboy, ACowboyWhoNeverShootsLosesOnTheClock) {
    MissionRun run("room_juego7", 2);
    run.dismiss_briefing();
    const int64_t start = run.game().steps();
    run.play_until_end(kPlaySteps, [](MissionRun&) {});
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_EQ(run.globals().puntajej[7], 0);
    EXPECT_GE(run.game().steps() - start, 30 * 60) << "the clock gives him his 30 seconds";
}

// A press fires a loaded gun without turning him; while it reloads a press turns him instead.
// The gauge fills in the step (headless runs never draw) and empties once he is loaded again.
TEST(Mission7Cowboy, APressFiresALoadedGunAndOtherwiseTurnsHim) {
    EmptyRange range;
    jugador1j6& cowboy = *range.cowboy;
    range.ready_at(360);
    EXPECT_EQ(cowboy.subim, 0);
    Ears ears(range.run);
    range.run.tap(640, 360);
    ears.step();
    ASSERT_EQ(range.bullets().size(), 1u);
    proyectil1j6& shot = *range.bullets()[0];
    EXPECT_EQ(ears.count("snd_disparoj6"), 1);
    EXPECT_EQ(cowboy.armado, 0);
    EXPECT_EQ(cowboy.direccion, 0) << "firing does not turn him";
    EXPECT_LT(cowboy.y, 360) << "he rides on up";
    EXPECT_GT(shot.body().vx(), 10);
    EXPECT_FALSE(shot.bbox().overlaps(cowboy.bbox())) << "his own shot starts clear of him";
    const std::vector<eng::Instance*> smoke = range.run.all("particulas_sinf_menor");
    EXPECT_EQ(smoke.size(), 2u) << "two puffs of smoke a step";
    for (eng::Instance* puff : smoke) {
        EXPECT_TRUE(puff->sprite->name.starts_with("spr_humo")) << puff->sprite->name;
        EXPECT_LE(std::abs(puff->x - shot.x), 15 + proyectil1j6::kCruise);
        EXPECT_LE(std::abs(puff->y - shot.y), 15);
    }

    range.run.tap(640, 360);
    ears.forget();
    ears.step();
    EXPECT_EQ(range.bullets().size(), 1u) << "no second shot while reloading";
    EXPECT_EQ(cowboy.direccion, 1) << "the press turned him";
    EXPECT_EQ(ears.count("snd_disparoj6"), 0);
    EXPECT_DOUBLE_EQ(cowboy.subim, 1.0) << "two steps of reloading fill two half frames";

    ears.step(kReload - 2);
    EXPECT_EQ(cowboy.armado, 0);
    EXPECT_EQ(ears.count("snd_armado1j6"), 0);
    EXPECT_LE(cowboy.subim, jugador1j6::kGaugeFull);
    ears.step();
    EXPECT_EQ(cowboy.armado, 1) << "loaded a reload's time after the shot";
    EXPECT_EQ(ears.count("snd_armado1j6"), 1);
    EXPECT_EQ(cowboy.subim, 0);
    EXPECT_EQ(range.run.globals().puntajej[7], 0) << "his shot never came back at him";
}

// While play is frozen a press does nothing and the gun does not load; it loads within a reload
// once play runs again.
TEST(Mission7Cowboy, NothingHappensWhileFrozenAndTheReloadWaits) {
    EmptyRange range;
    jugador1j6& cowboy = *range.cowboy;
    range.ready_at(360);
    range.run.tap(640, 360);
    range.run.step();
    range.run.globals().receso = 2;
    range.run.step(2);
    ASSERT_NE(range.run.globals().algo, 0);
    const double y = cowboy.y, dir = cowboy.direccion;
    range.run.tap(640, 360);
    range.run.step(3 * kReload);
    EXPECT_EQ(cowboy.armado, 0);
    EXPECT_EQ(cowboy.y, y);
    EXPECT_EQ(cowboy.direccion, dir);
    EXPECT_EQ(cowboy.anim_speed, 0) << "his cart's wheels stand still";
    range.run.globals().receso = 0;
    range.run.step(kReload + 2);
    EXPECT_EQ(cowboy.armado, 1);
}

// He rides between the two stops, turning at each, and stays on his column and upright whatever
// hits him.
TEST(Mission7Cowboy, TheStopsTurnHimAndTheSliderHoldsHisColumn) {
    EmptyRange range;
    jugador1j6& cowboy = *range.cowboy;
    range.run.step(3);
    const double x0 = cowboy.x;
    double top = cowboy.y, bottom = cowboy.y;
    for (int i = 0; i < 400; ++i) {
        range.run.step();
        top = std::min(top, cowboy.y);
        bottom = std::max(bottom, cowboy.y);
        EXPECT_NEAR(cowboy.x, x0, 0.01);
    }
    const eng::Rect upper = range.run.first("tope_arriba_j7")->bbox();
    const eng::Rect lower = range.run.first("tope_abajo_j7")->bbox();
    EXPECT_NEAR(top + (cowboy.bbox().t - cowboy.y), upper.b, 4) << "he turns at the upper stop";
    EXPECT_NEAR(bottom + (cowboy.bbox().b - cowboy.y), lower.t, 4) << "and at the lower one";

    proyectil1j6* back = range.run.game().create<proyectil1j6>(cowboy.bbox().r + 40, cowboy.y);
    back->body().set_velocity(-14, 6);
    range.run.step(5);
    EXPECT_NEAR(cowboy.x, x0, 0.01);
    EXPECT_NEAR(cowboy.angle, 0, 0.01);
}

// A bullet that comes back and hits him costs a point, never one below 0, hurts him for five
// steps, and bursts.
TEST(Mission7Cowboy, ABulletThatComesBackCostsAPointButNeverBelowZero) {
    for (double score : {0.0, 3.0}) {
        SCOPED_TRACE("score " + std::to_string(score));
        EmptyRange range;
        jugador1j6& cowboy = *range.cowboy;
        range.run.globals().puntajej[7] = score;
        proyectil1j6* back = range.run.game().create<proyectil1j6>(cowboy.bbox().r + 30, cowboy.y);
        back->body().set_velocity(-14, 0);
        Ears ears(range.run);
        ears.step(4);
        EXPECT_TRUE(range.bullets().empty());
        EXPECT_EQ(range.run.globals().puntajej[7], std::max(0.0, score - 1));
        EXPECT_EQ(range.run.globals().puntajeparcial, range.run.globals().puntajej[7]);
        EXPECT_EQ(ears.count("snd_impactoenblancoj6"), 1);
        EXPECT_EQ(ears.count("snd_balaexplotaj6"), 1);
        EXPECT_EQ(range.debris(), 30u);
        EXPECT_EQ(cowboy.sprite->name, "spr_jugador1j6dano");
        range.run.step(5);
        EXPECT_EQ(cowboy.sprite->name, "spr_cow_boy_red");
    }
}

// A barrel stops a bullet dead: the barrel flies apart, and the bullet, slowed below 2, bursts by
// itself.
TEST(Mission7Cowboy, ABarrelStopsABulletWhichThenBurstsByItself) {
    EmptyRange range;
    range.ready_at(360);
    range.run.game().create<barrilj6>(400, 360);
    Ears ears(range.run);
    range.run.tap(640, 360);
    ears.step_until([&] { return range.run.all("barrilj6").empty(); }, 40);
    ASSERT_TRUE(range.run.all("barrilj6").empty());
    EXPECT_EQ(range.debris_dressed_as("spr_astilla_barril"), 30);
    ears.step(2);
    EXPECT_TRUE(range.bullets().empty()) << "slowed below 2, it burst at once";
    EXPECT_EQ(ears.count("snd_balabarril"), 1);
    EXPECT_EQ(ears.count("snd_balaexplotaj6"), 1);
}

// A bullet passes through a stone and breaks it into two more bullets that fan out 5 units a
// step up and down from its course; bullets never knock each other off course.
TEST(Mission7Cowboy, AStoneSplitsABulletIntoThreeThatFanOut) {
    EmptyRange range;
    range.ready_at(360);
    range.run.game().create<piedraj6>(400, 360);
    Ears ears(range.run);
    range.run.tap(640, 360);
    ears.step_until([&] { return range.bullets().size() >= 3; }, 30);
    ASSERT_EQ(range.bullets().size(), 3u);
    EXPECT_TRUE(range.run.all("piedraj6").empty());
    EXPECT_EQ(ears.count("snd_balaroca"), 1);
    range.run.step(3);
    std::vector<double> fans;
    for (proyectil1j6* b : range.bullets()) {
        EXPECT_NEAR(b->body().vx(), proyectil1j6::kCruise, 0.01);
        fans.push_back(b->body().vy());
    }
    std::sort(fans.begin(), fans.end());
    EXPECT_NEAR(fans[0], -piedraj6::kFan, 0.01);
    EXPECT_NEAR(fans[1], 0, 0.01);
    EXPECT_NEAR(fans[2], piedraj6::kFan, 0.01);
    for (proyectil1j6* b : range.bullets())
        EXPECT_NEAR(-b->body().rotation(), eng::point_direction(0, 0, b->body().vx(), b->body().vy()), 0.5)
            << "each points along its course";
}

// Two bullets reaching one thing in the same step break it once: one burst, one score, one split.
TEST(Mission7Cowboy, TwoBulletsInOneStepBreakAThingOnce) {
    struct Case {
        const char* kind;
        size_t bullets_after;  // the two that hit, and what the break adds
        double score;
    };
    for (Case c : {Case{"barrilj6", 0, 0}, Case{"piedraj6", 4, 0}, Case{"botellaj7", 2, 1}}) {
        SCOPED_TRACE(c.kind);
        EmptyRange range;
        eng::Instance* thing = range.run.game().create(range.run.game().kinds().get(c.kind), 700, 300);
        const eng::Rect box = thing->bbox();
        for (double dy : {-4.0, 4.0}) {
            proyectil1j6* b = range.run.game().create<proyectil1j6>(box.l - 8, 300 + dy);
            b->body().set_velocity(proyectil1j6::kCruise, 0);
        }
        range.run.step(2);
        EXPECT_TRUE(range.run.all(c.kind).empty());
        EXPECT_EQ(range.run.globals().puntajej[7], c.score);
        EXPECT_EQ(range.bullets().size(), c.bullets_after);
        EXPECT_EQ(range.debris(), c.kind == std::string("barrilj6") ? 30u + 60u : 30u)
            << "one burst for the thing (and, at a barrel, one for each spent bullet)";
    }
}

// A cactus sprouts in nine steps, is knocked over by a bullet and springs back up on its root,
// and falls apart at its third step of being hit; its root goes with it.
TEST(Mission7Cowboy, ACactusSwaysAndFallsAtItsThirdHit) {
    EmptyRange range;
    auto* cactus = range.run.game().create<cactusj6>(700, 360);
    const int id = cactus->id();  // once it falls, the pointer is gone: ask for it by id
    auto standing = [&] { return range.run.game().find_id(id) != nullptr; };
    EXPECT_DOUBLE_EQ(cactus->xscale, cactusj6::kSprout);
    range.run.step(9);
    EXPECT_DOUBLE_EQ(cactus->xscale, 1);
    EXPECT_DOUBLE_EQ(cactus->yscale, 1);
    ASSERT_EQ(range.run.all("anclacactus").size(), 1u);

    Ears ears(range.run);
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit));
        const int shot_id = range.run.game().create<proyectil1j6>(640, 360)->id();
        auto shot = [&] { return range.run.game().find_id(shot_id); };
        double most_sway = 0;
        ears.step_until(
            [&] {
                if (standing()) most_sway = std::max(most_sway, std::abs(cactus->angle));
                return !shot() || shot()->x >= 800;
            },
            120);
        if (hit < 3) {
            ASSERT_TRUE(standing());
            EXPECT_EQ(cactus->choques, hit);
            EXPECT_GT(most_sway, 30) << "the hit knocks it over";
            ASSERT_NE(shot(), nullptr) << "the bullet flies on";
            EXPECT_GT(shot()->x, 760);
            shot()->destroy();
            range.run.step(120);
            EXPECT_LT(std::abs(cactus->angle), 5) << "it springs back up";
        }
    }
    EXPECT_FALSE(standing());
    EXPECT_EQ(ears.count("snd_balacactus"), 3);
    EXPECT_TRUE(range.run.all("anclacactus").empty());
    EXPECT_EQ(range.debris_dressed_as("spr_trozo_cactus"), 30);
}

// At the start of play the field fills to 50 things with room between them, the far side gets its
// bottles, and from then on both are only topped up, never past 50 and 2, and never while frozen.
TEST(Mission7Cowboy, TheFieldFillsOnceAndIsToppedUp) {
    MissionRun run("room_juego7", 4);
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    auto field = [&] {
        std::vector<eng::Instance*> things;
        for (const char* kind : {"barrilj6", "cactusj6", "piedraj6"})
            for (eng::Instance* t : run.all(kind)) things.push_back(t);
        return things;
    };
    run.step(100);
    EXPECT_TRUE(field().empty()) << "nothing grows under the briefing";
    run.dismiss_briefing();
    auto* source = run.game().first<creadordecosasj6>();
    for (int i = 0; i < 600 && source->creeiniciales == 0; ++i) run.step();
    EXPECT_EQ(source->creeiniciales, 1);
    run.step(12);  // the last cactus grows up
    std::vector<eng::Instance*> things = field();
    EXPECT_EQ(things.size(), 50u);
    for (size_t a = 0; a < things.size(); ++a) {
        EXPECT_GE(things[a]->x, 260);
        EXPECT_LT(things[a]->x, 1000);
        EXPECT_GE(things[a]->y, 170);
        EXPECT_LT(things[a]->y, 560);
        for (size_t b = a + 1; b < things.size(); ++b)
            EXPECT_FALSE(things[a]->bbox().overlaps(things[b]->bbox())) << "two things on one spot";
    }
    const std::vector<eng::Instance*> bottles = run.all("botellaj7");
    EXPECT_EQ(bottles.size(), 2u);
    for (eng::Instance* b : bottles) {
        EXPECT_GE(b->x, 1000);
        EXPECT_LT(b->x, 1200);
    }

    for (int k = 0; k < 10; ++k) things[k]->destroy();
    run.all("botellaj7")[0]->destroy();
    size_t most = 0;
    for (int i = 0; i < 600; ++i) {
        run.step();
        most = std::max(most, field().size());
        EXPECT_LE(run.all("botellaj7").size(), 2u);
    }
    EXPECT_GT(field().size(), 40u) << "the field is topped up";
    EXPECT_LE(most, 50u);
    EXPECT_EQ(run.all("botellaj7").size(), 2u);

    for (int k = 0; k < 10; ++k) field()[k]->destroy();
    run.globals().receso = 2;
    run.step(2);
    const size_t frozen = field().size();
    run.step(300);
    EXPECT_EQ(field().size(), frozen) << "nothing new while frozen";
}

// Ten broken bottles win; the score shows on the lamps as it grows.
TEST(Mission7Cowboy, TheTenthBottleWins) {
    EmptyRange range;
    range.run.globals().puntajej[7] = 9;
    range.run.step();
    EXPECT_EQ(range.run.globals().puntajeparcial, 9);
    range.run.game().create<botellaj7>(700, 300);
    const int shot_id = range.run.game().create<proyectil1j6>(660, 300)->id();
    Ears ears(range.run);
    ears.step(6);
    EXPECT_EQ(range.run.globals().puntajej[7], 10);
    EXPECT_EQ(range.run.globals().ganar, 1);
    EXPECT_EQ(ears.count("snd_bottlebreak"), 1);
    EXPECT_EQ(range.debris_dressed_as("spr_vidrio"), 30);
    EXPECT_NE(range.run.game().find_id(shot_id), nullptr) << "the bullet flies on through the glass";
}

}  // namespace
