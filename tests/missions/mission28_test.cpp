// Skeleton: the bot drops the block on the bomb, presses the button and leaves by the exit; a tap
// on a pad sends the skeleton to the other floor and nowhere else; the walls turn it and never hold
// it; the block wakes only behind a skeleton that has passed it and fills the bomb's pit; the bomb,
// the spikes, the button, the exit and the crumbling wall each do what they say.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission28/bloque_fisurado.h"
#include "missions/mission28/bomba_j28.h"
#include "missions/mission28/boton_j28.h"
#include "missions/mission28/level_walls.h"
#include "missions/mission28/puerta_gana28.h"
#include "missions/mission28/sensor_transportacion.h"
#include "missions/mission28/skeleton_28.h"
#include "missions/mission28/solido_destruye.h"
#include "tests/missions/mission28_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego28";

skeleton_28* skeleton_of(MissionRun& run) {
    return static_cast<skeleton_28*>(run.first("skeleton_28"));
}

constexpr double kUpperFloor = 330, kLowerFloor = 554;  // the tops of the two floors

template <class T>
T* first_of(MissionRun& run, const char* kind) {
    return static_cast<T*>(run.first(kind));
}

// The pads of one floor, left to right.
std::vector<eng::Instance*> pads_of_floor(MissionRun& run, bool upper) {
    std::vector<eng::Instance*> pads;
    for (eng::Instance* pad : run.all("sensor_transportacion"))
        if ((pad->y < skeleton_28::kFloorDivide) == upper) pads.push_back(pad);
    std::sort(pads.begin(), pads.end(), [](auto* a, auto* b) { return a->x < b->x; });
    return pads;
}

// Puts the skeleton standing at (x, y), walking the given way.
void put(skeleton_28& skeleton, double x, double y, double sentido) {
    skeleton.body().set_position(x, y);
    skeleton.body().set_velocity(0, 0);
    skeleton.sentido = sentido;
}

TEST(Mission28Skeleton, TheBotDropsTheBlockPressesTheButtonAndLeaves) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        mission28bot::SkeletonBot bot;
        std::vector<double> scores{run.globals().puntajej[28]};
        run.play_until_end(mission28bot::kMinuteOfPlay, [&](MissionRun& r) {
            if (scores.back() != r.globals().puntajej[28]) scores.push_back(r.globals().puntajej[28]);
            bot(r);
        });
        scores.push_back(run.globals().puntajej[28]);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        EXPECT_EQ(scores, (std::vector<double>{0, 4, 8, 10}));
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        std::cout << "[ skeleton ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// The teleport sounds started since the last look.
std::vector<std::string> teleport_sounds(MissionRun& run) {
    std::vector<std::string> heard;
    for (const std::string& sound : run.game().sounds().take_started())
        if (sound == "snd_sube" || sound == "snd_baja") heard.push_back(sound);
    return heard;
}

// Stands the skeleton on its floor at x, walking the given way, and lets one step settle it there.
void stand(MissionRun& run, double x, bool upper, double sentido) {
    skeleton_28& skeleton = *skeleton_of(run);
    const double floor = upper ? kUpperFloor : kLowerFloor;
    put(skeleton, x - (sentido == skeleton_28::kRight ? 1 : -1) * skeleton_28::kWalk, floor - 0.2, sentido);
    run.step();
}

// A press sends the skeleton 224 units to the other floor only while its feet are on a pad, and
// only during play; exactly between the floors it stays.
TEST(Mission28Skeleton, APressOnAPadSendsItToTheOtherFloor) {
    struct Case {
        const char* name;
        bool upper, on_pad, frozen;
        double shift;
        const char* sound;
    };
    for (const Case& c : {Case{"lower floor, on the pad", false, true, false, -224, "snd_sube"},
                          Case{"upper floor, on the pad", true, true, false, 224, "snd_baja"},
                          Case{"lower floor, off the pads", false, false, false, 0, nullptr},
                          Case{"on the pad, play frozen", false, true, true, 0, nullptr}}) {
        SCOPED_TRACE(c.name);
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        const eng::Instance* pad = pads_of_floor(run, c.upper)[0];
        stand(run, c.on_pad ? pad->x : pad->x + 150, c.upper, skeleton_28::kRight);
        skeleton_28& skeleton = *skeleton_of(run);
        ASSERT_EQ(skeleton.transportacion, c.on_pad ? 1 : 0);
        if (c.frozen) {
            run.globals().receso = 2;
            run.step(2);
        }
        teleport_sounds(run);
        const double y0 = skeleton.y;
        run.tap(640, 360);
        run.step();
        EXPECT_NEAR(skeleton.y - y0, c.shift, 1);
        EXPECT_EQ(teleport_sounds(run),
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        if (c.sound) {
            EXPECT_EQ(skeleton.transportacion, 1) << "it lands on the other floor's pad";
        }
    }
}

TEST(Mission28Skeleton, APressExactlyBetweenTheFloorsSendsItNowhere) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    skeleton_28& skeleton = *skeleton_of(run);
    run.game().create<sensor_transportacion>(640, skeleton_28::kFloorDivide);
    put(skeleton, 640, skeleton_28::kFloorDivide, skeleton_28::kRight);
    skeleton.transportacion = 1;
    teleport_sounds(run);
    run.tap(640, 360);
    run.step();
    // There it sits in the upper floor, which pushes it out; a teleport would have moved it 224.
    EXPECT_NEAR(skeleton.y, skeleton_28::kFloorDivide, 30);
    EXPECT_EQ(teleport_sounds(run), std::vector<std::string>{});
}

// A wall turns the skeleton away from itself, whichever way it was walking when they met, and it
// walks off: even from deep in the wall it is never held there.
TEST(Mission28Skeleton, WallsTurnItAwayAndNeverHoldIt) {
    struct Case {
        const char* name;
        double x;  // its box 20 units into the wall, as deep as a wall can hold it
        bool upper;
        double sentido, turned;
    };
    for (const Case& c :
         {Case{"turning wall, walking into it", 52, true, skeleton_28::kLeft, skeleton_28::kRight},
          Case{"turning wall, walking away", 52, true, skeleton_28::kRight, skeleton_28::kRight},
          Case{"send-left wall, walking into it", 1228, false, skeleton_28::kRight, skeleton_28::kLeft}}) {
        SCOPED_TRACE(c.name);
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        skeleton_28& skeleton = *skeleton_of(run);
        put(skeleton, c.x, c.upper ? kUpperFloor : kLowerFloor, c.sentido);
        run.step(30);
        EXPECT_EQ(skeleton.sentido, c.turned);
        EXPECT_GT(std::abs(skeleton.x - c.x), 20 * skeleton_28::kWalk) << "it walked away";
        EXPECT_EQ(run.globals().perder, 0);
    }
}

// The block wakes while the skeleton is to its right and its box within 40 units of the block's;
// one walking left over it, to its left, leaves it asleep.
TEST(Mission28Skeleton, TheBlockWakesOnlyBehindASkeletonThatHasPassedIt) {
    struct Case {
        double x, sentido;
        bool wakes;
    };
    // The block's box spans 770 to 810 in the upper floor; the skeleton's reaches 28 each side.
    for (const Case& c :
         {Case{810 + 30 + 28, skeleton_28::kLeft, true}, Case{810 + 30 + 28, skeleton_28::kRight, true},
          Case{810 + 46 + 28, skeleton_28::kRight, false}, Case{786, skeleton_28::kLeft, false}}) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        bloque_fisurado& block = *first_of<bloque_fisurado>(run, "bloque_fisurado");
        stand(run, c.x, true, c.sentido);
        run.step(8);
        EXPECT_EQ(block.body().active(), c.wakes);
        EXPECT_EQ(block.y > block.ystart + 1, c.wakes) << "awake, it falls";
    }
}

// Dropped on the bomb it sets it off, scoring 4, and comes to rest in the pit level with the floor,
// where the skeleton walks across it.
TEST(Mission28Skeleton, TheBlockSetsOffTheBombAndFillsItsPit) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    bloque_fisurado& block = *first_of<bloque_fisurado>(run, "bloque_fisurado");
    const double pit_x = run.first("bomba_j28")->x;
    stand(run, 868, true, skeleton_28::kLeft);
    ASSERT_GT(run.steps_until(120, [&] { return !run.first("bomba_j28"); }), 0) << "the bomb went off";
    EXPECT_NE(run.first("explosion"), nullptr);
    EXPECT_EQ(run.globals().puntajej[28], 4);
    run.step(60);
    EXPECT_NEAR(block.bbox().t, kLowerFloor, 1);
    EXPECT_NEAR(block.x, pit_x, 1);
    stand(run, pit_x - 120, false, skeleton_28::kRight);
    run.step(60);
    EXPECT_GT(skeleton_of(run)->x, pit_x + 100);
    EXPECT_NEAR(skeleton_of(run)->y, kLowerFloor, 1) << "it walked across the filled pit";
    EXPECT_EQ(run.globals().perder, 0);
}

// Left alone it walks into the bomb: both go up in a blast and smoke, and the mission is lost.
TEST(Mission28Skeleton, TheBombBlowsUpTheSkeletonThatTouchesIt) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    ASSERT_GT(run.steps_until(300, [&] { return !run.first("skeleton_28"); }), 0);
    EXPECT_EQ(run.first("bomba_j28"), nullptr);
    EXPECT_NE(run.first("explosion"), nullptr);
    EXPECT_NE(run.first("humo_mesa"), nullptr);
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().puntajej[28], 0);
}

TEST(Mission28Skeleton, TheSpikesEndIt) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    stand(run, 1050, true, skeleton_28::kRight);
    run.times_started("snd_balacactus");
    ASSERT_GT(run.steps_until(60, [&] { return run.globals().perder == 1; }), 0);
    run.step(5);
    EXPECT_EQ(skeleton_of(run)->alpha, 0.5);
    EXPECT_EQ(run.times_started("snd_balacactus"), 1);
    EXPECT_EQ(run.globals().ganar, 0);
}

// The button opens the exit once and keeps the score at 8 while the skeleton stands on it.
TEST(Mission28Skeleton, TheButtonOpensTheExitAndHoldsTheScoreAtEight) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    const puerta_gana28& exit = *first_of<puerta_gana28>(run, "puerta_gana28");
    const boton_j28& button = *first_of<boton_j28>(run, "boton_j28");
    ASSERT_EQ(exit.shown_frame(), puerta_gana28::kClosed);
    run.times_started("snd_abrepuerta");
    stand(run, button.x - 40, false, skeleton_28::kRight);
    run.step(4);
    EXPECT_EQ(exit.shown_frame(), puerta_gana28::kOpen);
    EXPECT_EQ(button.shown_frame(), boton_j28::kPressed);
    EXPECT_EQ(run.globals().puntajej[28], 8);
    run.globals().puntajej[28] = 0;
    run.step();
    EXPECT_EQ(run.globals().puntajej[28], 8);
    run.step(4);
    EXPECT_EQ(run.globals().puntajeparcial, 8);
    EXPECT_EQ(run.times_started("snd_abrepuerta"), 1);
}

// Only the open exit wins; the closed one lets the skeleton walk through to the wall and back.
TEST(Mission28Skeleton, OnlyTheOpenExitWins) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        puerta_gana28& exit = *first_of<puerta_gana28>(run, "puerta_gana28");
        run.first("solido_destruye")->destroy();
        if (open) exit.frame = puerta_gana28::kOpen;
        stand(run, exit.x + 60, false, skeleton_28::kLeft);
        run.step(40);
        EXPECT_EQ(run.globals().ganar, open ? 1 : 0);
        EXPECT_EQ(run.globals().puntajej[28], open ? 10 : 0);
        EXPECT_EQ(run.globals().puntajeparcial, open ? 10 : 0);
        if (!open) {
            EXPECT_EQ(skeleton_of(run)->sentido, skeleton_28::kRight) << "turned at the wall";
        }
    }
}

TEST(Mission28Skeleton, TheCrumblingWallFallsOnlyToASkeletonFromItsRight) {
    for (const bool from_right : {true, false}) {
        SCOPED_TRACE(from_right ? "from its right" : "from its left");
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        const eng::Rect wall = run.first("solido_destruye")->bbox();
        stand(run, from_right ? wall.r + 40 : wall.l - 40, false,
              from_right ? skeleton_28::kLeft : skeleton_28::kRight);
        run.step(20);
        EXPECT_EQ(run.first("solido_destruye") == nullptr, from_right);
    }
}

}  // namespace
