// Copter: the board hangs under the copter and is never flung off it; the wrap and the floor keep
// the copter, its board and whoever hangs on together and in the sky; the rotor pushes only while
// play runs; castaways come two at a time, grab the board once, and count as rescued whichever
// way they leave the scene.
#include <cmath>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/rope_load.h"
#include "missions/mission14/avion1j11_new.h"
#include "missions/mission14/hombrecito.h"
#include "missions/mission14/tablaj11.h"
#include "tests/missions/mission14_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

MissionRun& start(MissionRun& run) {
    run.dismiss_briefing();
    return run;
}

avion1j11_new& copter_of(MissionRun& run) {
    return *static_cast<avion1j11_new*>(run.first("avion1j11_new"));
}
tablaj11& board_of(MissionRun& run) {
    return *static_cast<tablaj11*>(run.first("tablaj11"));
}
// Steps until a castaway has come down and stands on the sand.
hombrecito& waiting_castaway(MissionRun& run) {
    hombrecito* man = nullptr;
    run.steps_until(120, [&] {
        man = static_cast<hombrecito*>(run.first("hombrecito"));
        return man && std::abs(man->body().vy()) < 0.01 && man->y > 495;
    });
    EXPECT_NE(man, nullptr);
    return *man;
}
// A castaway's body is as wide as his sprite's collision box.
constexpr double kBodyWidth = 24;
// How far the board, sweeping through, can press two of them into each other.
constexpr double kShove = 1.5;

double rope_span(const eng::Instance& a, const eng::Instance& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(Mission14, TheBoardHangsARopeBelowTheCopterAndStaysThere) {
    MissionRun run("room_juego14", 1);
    avion1j11_new& copter = copter_of(run);
    tablaj11& board = board_of(run);
    EXPECT_DOUBLE_EQ(board.y - copter.y, kit::kRopeLength);
    EXPECT_DOUBLE_EQ(run.game().sounds().volume("snd_heliceavionj11"), avion1j11_new::kPropellerVolume);
    start(run);
    for (int i = 0; i < 90; ++i) {
        run.step();
        ASSERT_LE(rope_span(copter, board), kit::kRopeLength + 1) << "step " << i;
        ASSERT_NEAR(board.x, copter.x, 8) << "step " << i << ": the board was flung aside";
    }
}

// However the copter comes to the right edge, it comes round from the left with its board under
// it, and it never sinks below its floor, whether it falls there or is put there.
TEST(Mission14, TheWrapAndTheFloorKeepCopterAndBoardTogetherInTheSky) {
    struct Case {
        const char* what;
        double x, y, vx, vy;
        double want_x_below;  // two steps later
        bool on_floor;        // where it is at the end
    } cases[] = {
        {"past the right edge, high", 1449, 200, 6, 0, 200, false},
        {"past the right edge, falling through the floor", 1449, 459, 6, 4, 200, true},
        {"sinking through the floor, mid-screen", 600, 458, 3, 5, 700, true},
    };
    // What one step of gravity, or a tug of the board on the rope, can take it below before the
    // floor stops it again.
    constexpr double kOneStepOfFall = 2;
    constexpr double kGravityOfOneStep = 0.1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run("room_juego14", 2);
        start(run);
        avion1j11_new& copter = copter_of(run);
        tablaj11& board = board_of(run);
        copter.body().set_position(c.x, c.y);
        board.body().set_position(c.x - 20, c.y + 60);
        copter.body().set_velocity(c.vx, c.vy);
        board.body().set_velocity(c.vx, c.vy);
        run.step(2);
        EXPECT_LT(copter.x, c.want_x_below);
        EXPECT_LE(copter.y, avion1j11_new::kFloor + kOneStepOfFall);
        for (int i = 0; i < 30; ++i) {
            run.step();
            ASSERT_LE(rope_span(copter, board), kit::kRopeLength + 2) << "step " << i;
            ASSERT_LT(std::abs(board.body().vx()), 12) << "step " << i << ": the rope yanked the board";
            ASSERT_LE(copter.y, avion1j11_new::kFloor + kOneStepOfFall);
        }
        if (c.on_floor) {
            EXPECT_LE(copter.body().vy(), kGravityOfOneStep)
                << "it sits on its floor, not sinking through it";
        }
    }
}

TEST(Mission14, WhoeverHangsOnComesRoundWithTheCopter) {
    MissionRun run("room_juego14", 3);
    start(run);
    avion1j11_new& copter = copter_of(run);
    tablaj11& board = board_of(run);
    hombrecito& man = waiting_castaway(run);
    board.body().set_position(man.x, man.y - 20);
    run.step();
    ASSERT_EQ(man.joint, 1) << "the board did not take him";
    // All three at the rim of the wrap, as they were, before the man is found outside the scene.
    const double man_dx = man.x - board.x, man_dy = man.y - board.y;
    copter.body().set_position(1451, 300);
    board.body().set_position(1430, 364);
    man.body().set_position(1430 + man_dx, 364 + man_dy);
    for (eng::Instance* i : {static_cast<eng::Instance*>(&copter), static_cast<eng::Instance*>(&board),
                             static_cast<eng::Instance*>(&man)})
        i->body().set_velocity(6, 0);
    run.step();
    EXPECT_LT(copter.x, 200);
    EXPECT_NEAR(board.x - copter.x, 1430 - 1451, 8) << "the board was left behind to be dragged across";
    EXPECT_NEAR(man.x - board.x, man_dx, 1) << "he was left behind to be dragged across";
    EXPECT_EQ(man.joint, 1);
    EXPECT_LT(std::abs(man.body().vx()), 12);
}

TEST(Mission14, TheRotorPushesOnlyWhilePlayRunsAndTheCopterNeverTurns) {
    MissionRun run("room_juego14", 4);
    start(run);
    avion1j11_new& copter = copter_of(run);
    run.press(640, 360);
    run.step(80);  // climbing and going forward, so the held finger lifts the push
    EXPECT_GT(copter.body().vx(), avion1j11_new::kHoldTurnMinSpeed);
    EXPECT_EQ(copter.angle, 0);
    EXPECT_EQ(copter.body().rotation(), 0);
    const double vx = copter.body().vx(), vy = copter.body().vy();
    const int puffs = int(run.all("rastroavion").size());
    run.globals().receso = 1;
    run.step(40);
    EXPECT_EQ(copter.avanzando, 1);
    EXPECT_LE(int(run.all("rastroavion").size()), puffs) << "a frozen copter left a trail";
    run.globals().receso = 0;
    run.release(640, 360);
    run.step();
    EXPECT_NEAR(copter.body().vx(), vx, 0.1) << "pushes piled up during the freeze";
    EXPECT_NEAR(copter.body().vy(), vy, 0.2);
    EXPECT_EQ(copter.avanzando, 0);
}

TEST(Mission14, TheBoardTakesACastawayOnceAndHeHangsUnderIt) {
    MissionRun run("room_juego14", 5);
    start(run);
    tablaj11& board = board_of(run);
    hombrecito& man = waiting_castaway(run);
    run.times_started("snd_yeah");
    board.body().set_position(man.x, man.y - 20);
    run.step();
    ASSERT_EQ(man.joint, 1);
    EXPECT_EQ(run.times_started("snd_yeah"), 1);
    EXPECT_GT(man.y, board.y) << "he hangs under the board";
    run.step(20);
    EXPECT_EQ(run.times_started("snd_yeah"), 0) << "held on, he cheers no more";
    EXPECT_EQ(int(man.frame), hombrecito::kHangingFrame);
}

// At most two: waiting, hanging, or one of each; a newcomer never lands on another; and once one
// leaves, whether carried out at the right or fallen out at the bottom, he counts and another comes.
TEST(Mission14, CastawaysComeTwoAtATimeAndCountHoweverTheyLeave) {
    MissionRun run("room_juego14", 1);
    start(run);
    mission14bot::CopterBot bot;
    bool one_of_each = false;
    for (int i = 0; i < 900 && !run.ended(); ++i) {
        bot(run);
        run.step();
        const auto men = run.all("hombrecito");
        ASSERT_LE(men.size(), 2u) << "step " << i;
        int hanging = 0;
        for (eng::Instance* m : men) hanging += static_cast<hombrecito*>(m)->joint;
        one_of_each = one_of_each || (men.size() == 2 && hanging == 1);
        // Their bodies have their sprite's box as it is, whatever size the nearness of the sand
        // draws them at.
        if (men.size() == 2 && hanging == 0) {
            ASSERT_GE(std::abs(men[0]->x - men[1]->x), kBodyWidth - kShove) << "step " << i;
        }
    }
    EXPECT_TRUE(one_of_each) << "the bot never had one hanging while another waited";
    EXPECT_GE(run.globals().puntajej[14], 4);

    MissionRun fall("room_juego14", 2);
    start(fall);
    hombrecito& man = waiting_castaway(fall);
    const int id = man.id();
    fall.times_started("snd_rescate1");
    man.body().set_position(man.x, 800);
    fall.step();
    EXPECT_EQ(fall.game().find_id(id), nullptr);
    EXPECT_EQ(fall.globals().puntajej[14], 1);
    EXPECT_EQ(fall.globals().puntajeparcial, 0) << "the lamps follow one step behind";
    EXPECT_EQ(fall.times_started("snd_rescate1"), 1);
    fall.step();
    EXPECT_EQ(fall.globals().puntajeparcial, 1);
}

}  // namespace
