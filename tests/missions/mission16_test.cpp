// Ninja run: the bot clears the ten traps in turn and leaves by the open door; the touch stops and
// starts him; a trap fires only within reach and scores once its spear is out of the scene; a spear
// that reaches him throws him and loses a hundred steps later; only the open door wins, and the wall
// behind it keeps a ninja who arrives early in it until the tenth spear has scored.
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission16/lanza.h"
#include "missions/mission16/ninja_run.h"
#include "missions/mission16/puerta_cast.h"
#include "tests/missions/mission16_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego16";

ninja_run* ninja_of(MissionRun& run) {
    return static_cast<ninja_run*>(run.first("ninja_run"));
}

// The traps left to right, as the player sees them.
std::vector<lanza*> traps_of(MissionRun& run) {
    std::vector<lanza*> traps;
    for (eng::Instance* t : run.all("lanza")) traps.push_back(static_cast<lanza*>(t));
    std::sort(traps.begin(), traps.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return traps;
}

std::vector<puerta_cast*> doors_of(MissionRun& run) {
    std::vector<puerta_cast*> doors;
    for (eng::Instance* d : run.all("puerta_cast")) doors.push_back(static_cast<puerta_cast*>(d));
    return doors;
}

// Wakes him and leaves him standing: the first press only wakes him.
void wake(MissionRun& run) {
    run.press(640, 400);
    run.step();
}

// Puts the standing ninja so that his box ends `gap` units before the trap's box, on the floor.
void stand_before(MissionRun& run, const lanza& trap, double gap) {
    ninja_run* ninja = ninja_of(run);
    ninja->body().set_position(trap.bbox().l - gap - (ninja->bbox().r - ninja->x), ninja->y);
}

TEST(Mission16NinjaRun, TheBotClearsTheTrapsOneByOneAndLeavesByTheDoor) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        mission16bot::NinjaBot bot;
        std::vector<double> scores{run.globals().puntajej[16]};
        run.play_until_end(mission16bot::kMinuteOfPlay, [&](MissionRun& r) {
            if (scores.back() != r.globals().puntajej[16]) scores.push_back(r.globals().puntajej[16]);
            bot(r);
        });
        scores.push_back(run.globals().puntajej[16]);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        EXPECT_EQ(scores, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_EQ(ninja_of(run), nullptr) << "he has gone through the door";
        std::cout << "[ ninja run ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// The first press only wakes him; from then on a press stops him and a release sets him off. A
// touch while play is frozen neither wakes nor moves him.
TEST(Mission16NinjaRun, HoldingStopsHimAndLettingGoRuns) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    ninja_run* ninja = ninja_of(run);
    const double x0 = ninja->x;

    run.globals().receso = 2;
    run.step(2);
    ASSERT_NE(run.globals().algo, 0);
    run.tap(640, 400);
    run.step(5);
    EXPECT_EQ(ninja->inactivo, 1) << "a touch while frozen does not wake him";
    run.globals().receso = 0;
    run.step(2);

    run.press(640, 400);
    run.step(10);
    EXPECT_EQ(ninja->inactivo, 0);
    EXPECT_EQ(ninja->corre, ninja_run::kStanding);
    EXPECT_EQ(ninja->x, x0);
    EXPECT_EQ(ninja->sprite->name, "spr_ninjastop");
    run.release(640, 400);
    run.step();
    EXPECT_EQ(ninja->corre, ninja_run::kRunning);
    run.step(2);
    EXPECT_NEAR(ninja->x, x0 + 2 * ninja_run::kRunStep, 1e-3) << "8 units a step";
    EXPECT_EQ(ninja->sprite->name, "spr_ninja");
    EXPECT_EQ(ninja->anim_speed, ninja_run::kRunAnim);
    run.press(640, 400);
    run.step(2);
    const double stopped = ninja->x;
    run.step(10);
    EXPECT_EQ(ninja->x, stopped);
    EXPECT_EQ(ninja->corre, ninja_run::kStanding);
}

// A trap fires once his box comes within 10 units of its box, also when he stands over its mouth
// (his feet are just above its box); a gap beyond the reach leaves it waiting.
TEST(Mission16NinjaRun, ATrapFiresOnlyWithinReach) {
    struct Case {
        double gap;
        bool fires;
    };
    for (const Case& c :
         {Case{5, true}, Case{9.5, true}, Case{11, false}, Case{40, false}, Case{-30, true}}) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        wake(run);
        lanza* trap = traps_of(run)[3];
        for (lanza* other : traps_of(run))
            if (other != trap) other->destroy();
        stand_before(run, *trap, c.gap);
        run.step(3);
        EXPECT_EQ(trap->subir, c.fires ? 1 : 0);
        EXPECT_EQ(trap->y < trap->ystart - 1, c.fires);
    }
}

// A fired spear rises 10 units a step, sounding once; out of the top of the scene it scores one
// point with a coin, while the ninja lives, and goes. It rises and scores while play is frozen too.
TEST(Mission16NinjaRun, ASpearOutOfTheSceneScoresOnceWhileHeLives) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "in play");
        MissionRun run(kScene, 3);
        run.dismiss_briefing();
        wake(run);
        lanza* trap = traps_of(run)[0];
        stand_before(run, *trap, 5);
        run.times_started("snd_lanzarj2");
        run.step(3);
        const double y = trap->y;
        if (frozen) {
            run.globals().receso = 2;
            run.step(2);
        }
        run.step(10);
        EXPECT_NEAR(trap->y, y - 10 * lanza::kRise - (frozen ? 2 * lanza::kRise : 0), 1e-3);
        EXPECT_EQ(run.times_started("snd_lanzarj2"), 1);
        const int id = trap->id();
        run.step(80);
        EXPECT_EQ(run.globals().puntajej[16], 1);
        EXPECT_EQ(run.times_started("snd_coin"), 1);
        for (eng::Instance* t : run.all("lanza")) EXPECT_NE(t->id(), id) << "it is gone";
        EXPECT_EQ(run.globals().perder, 0) << "it rose past him";
    }
}

// A spear that reaches him, running or standing, is spent on him: he cries out once, shows his
// wound, is thrown up and to the right and spins free, bleeds thirty drops and one a step after;
// the mission is lost exactly a hundred steps after the blow, and a spear he then brushes or one
// that leaves the scene changes nothing.
TEST(Mission16NinjaRun, ASpearThrowsHimAndLosesAHundredStepsLater) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "standing");
        MissionRun run(kScene, 4);
        run.dismiss_briefing();
        wake(run);
        ninja_run* ninja = ninja_of(run);
        lanza* trap = traps_of(run)[0];
        const int trap_id = trap->id();
        const double trap_x = trap->x;
        if (running) {
            run.release(640, 400);
        } else {
            // Over the trap's shaft, where no stride can bring him: it fires as a neighbour's would.
            trap->subir = 1;
            ninja->body().set_position(trap->x, ninja->y);
        }
        run.times_started("snd_dolor");
        const int struck_in = run.steps_until(30, [&] { return ninja->muerto == 1; });
        ASSERT_GT(struck_in, 0);
        for (eng::Instance* t : run.all("lanza")) EXPECT_NE(t->id(), trap_id) << "the spear is spent on him";
        const double y0 = ninja->y;
        run.step();
        EXPECT_EQ(ninja->corre, ninja_run::kDying);
        EXPECT_EQ(run.times_started("snd_dolor"), 1);
        EXPECT_EQ(ninja->sprite->name, "spr_ninja_sangre");
        std::set<std::string> looks;
        for (eng::Instance* d : run.all("gotaagua_42")) looks.insert(d->sprite->name);
        EXPECT_EQ(run.all("gotaagua_42").size(), 30u);
        EXPECT_EQ(looks, (std::set<std::string>{"spr_sangre1", "spr_sangre2"}));
        run.step(10);
        EXPECT_LT(ninja->y, y0 - 20) << "thrown up";
        EXPECT_GT(ninja->x, trap_x - 30) << "and on";
        EXPECT_GT(run.all("gotaagua_42").size(), 30u) << "a trail of blood";
        run.step(40);
        EXPECT_NE(ninja->body().rotation(), 0) << "he tumbles";
        run.press(640, 400);
        run.release(640, 400);
        EXPECT_EQ(run.steps_until(100, [&] { return run.globals().perder == 1; }), 50)
            << "a hundred steps after he was thrown";
        EXPECT_EQ(run.globals().puntajej[16], 0);
        EXPECT_EQ(ninja->corre, ninja_run::kDying) << "no touch brings him back";
    }
}

// Only the open door, reached running with ten spears scored, wins; he goes through it.
TEST(Mission16NinjaRun, OnlyTheOpenDoorReachedRunningWithTenSpearsWins) {
    struct Case {
        int door;  // 0 and 1 are shut, 2 is the way out
        double score;
        bool running;
        bool wins;
    };
    for (const Case& c : {Case{2, 10, true, true}, Case{2, 9, true, false}, Case{1, 10, true, false},
                          Case{2, 10, false, false}, Case{0, 10, true, false}}) {
        SCOPED_TRACE("door " + std::to_string(c.door) + " score " + std::to_string(c.score) +
                     (c.running ? " running" : " standing"));
        MissionRun run(kScene, 5);
        run.dismiss_briefing();
        wake(run);
        for (lanza* t : traps_of(run)) t->destroy();
        ninja_run* ninja = ninja_of(run);
        puerta_cast* door = doors_of(run)[c.door];
        ninja->body().set_position(door->x, ninja->y);
        run.globals().puntajej[16] = c.score;
        if (c.running) run.release(640, 400);
        run.step(3);
        EXPECT_EQ(run.globals().ganar, c.wins ? 1 : 0);
        EXPECT_EQ(ninja_of(run) == nullptr, c.wins) << "he has gone through the door";
    }
}

// Arriving at the door before the tenth spear is out, he runs against the wall behind it and stays
// in the doorway, in the scene; the tenth spear's point then wins at once.
TEST(Mission16NinjaRun, TheWallKeepsAnEarlyNinjaInTheDoorUntilTheTenthPoint) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    wake(run);
    for (lanza* t : traps_of(run)) t->destroy();
    ninja_run* ninja = ninja_of(run);
    const puerta_cast* exit = doors_of(run)[2];
    ninja->body().set_position(exit->bbox().l - 100, ninja->y);
    run.globals().puntajej[16] = 9;
    run.release(640, 400);
    run.step(200);
    EXPECT_EQ(ninja->corre, ninja_run::kRunning);
    EXPECT_LE(ninja->bbox().r, 1241) << "the wall stops him";
    EXPECT_GT(ninja->bbox().r, exit->bbox().l);
    EXPECT_EQ(run.globals().ganar, 0);
    run.globals().puntajej[16] = 10;
    run.step();
    EXPECT_EQ(run.globals().ganar, 1);
}

// The scene as its creation code and its player expect it: three doors, the first two shut and
// the last one open at the end; ten traps between the ninja and the way out, the ninja out of the
// first one's reach; nothing he must watch under the lamps or the buttons.
TEST(Mission16NinjaRun, TheSceneLaysTenTrapsBetweenTheNinjaAndTheOpenDoor) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    const std::vector<puerta_cast*> doors = doors_of(run);
    ASSERT_EQ(doors.size(), 3u);
    EXPECT_EQ(doors[0]->shown_frame(), puerta_cast::kShut);
    EXPECT_EQ(doors[1]->shown_frame(), puerta_cast::kShut);
    EXPECT_EQ(doors[2]->shown_frame(), puerta_cast::kOpen);
    const ninja_run* ninja = ninja_of(run);
    const std::vector<lanza*> traps = traps_of(run);
    ASSERT_EQ(traps.size(), 10u);
    EXPECT_GT(ninja->distance_to(*traps.front()), lanza::kReach);
    EXPECT_LT(traps.back()->bbox().r, doors[2]->bbox().r);
    EXPECT_GT(doors[2]->x, traps.back()->x);
    const eng::Instance* lamps = run.first("pantalla");
    EXPECT_LT(ninja->bbox().b, lamps->bbox().t);
    for (eng::Instance* b : {run.first("boton_restart"), run.first("boton_menu")})
        for (const eng::Instance* d : doors) EXPECT_FALSE(b->bbox().overlaps(d->bbox()));
}

}  // namespace
