// Zig-zag: the bot runs the path and wins; the ninja waits for the first press, then dashes 8 units
// right and 8 up or down a step, each press turning him; an edge stops him and loses, and presses
// after that change nothing; the score is his progress, shown a step late; the path forgives a
// turn a few steps off and no more.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission27/ninja_27.h"
#include "tests/missions/mission27_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego27";
// The middle of the path: where he stands, the first bend (a peak) and the second (a valley).
constexpr double kStartX = 70, kStartY = 550, kFirstBendX = 350, kSecondBendX = 558;

ninja_27* ninja_of(MissionRun& run) {
    return static_cast<ninja_27*>(run.first("ninja_27"));
}

void tap_and_step(MissionRun& run) {
    run.tap(640, 400);
    run.step();
}

// Runs him from the start and turns him once, when he stands at `turn_x`.
void turn_at(MissionRun& run, double turn_x) {
    ninja_27* ninja = ninja_of(run);
    tap_and_step(run);
    while (ninja->x < turn_x - 0.5 && run.globals().perder == 0) run.step();
    tap_and_step(run);
}

TEST(Mission27ZigZag, TheBotRunsThePathToTheEnd) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        const int64_t start = run.game().steps();
        mission27bot::ZigZagBot bot;
        std::vector<double> scores{run.globals().puntajej[27]};
        run.play_until_end(mission27bot::kTenSecondsOfPlay, [&](MissionRun& r) {
            if (scores.back() != r.globals().puntajej[27]) scores.push_back(r.globals().puntajej[27]);
            bot(r);
        });
        scores.push_back(run.globals().puntajej[27]);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        EXPECT_EQ(scores, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_GE(ninja_of(run)->bbox().l, 9.5 * ninja_27::kUnitsPerPoint);
        // The lamps show the step before: the win comes while they still show 9.
        EXPECT_EQ(run.globals().puntajeparcial, 9);
        run.step();
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        std::cout << "[ zig zag ] seed " << seed << " won in " << run.game().steps() - start << " steps\n";
    }
}

// He stands until the first press, also through presses while play is frozen; the first press sets
// him off up-right, and each press after it turns him, with a click every time.
TEST(Mission27ZigZag, TheFirstPressSetsHimOffAndEachPressTurnsHim) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    ninja_27* ninja = ninja_of(run);
    EXPECT_EQ(ninja->x, kStartX);
    EXPECT_EQ(ninja->y, kStartY);
    run.step(30);
    EXPECT_EQ(ninja->x, kStartX) << "he waits for the first press";
    EXPECT_EQ(ninja->anim_speed, 0);

    run.globals().receso = 2;
    run.step(2);
    run.times_started("snd_click");
    tap_and_step(run);
    EXPECT_EQ(ninja->empezar, 0) << "a press while frozen does not set him off";
    EXPECT_EQ(run.times_started("snd_click"), 0);
    run.globals().receso = 0;
    run.step(2);

    struct Stride {
        bool press;
        double dy;
    };
    double x = ninja->x, y = ninja->y;
    for (const Stride& s : {Stride{true, -8}, Stride{false, -8}, Stride{true, 8}, Stride{false, 8},
                            Stride{true, -8}, Stride{true, 8}}) {
        if (s.press) run.tap(640, 400);
        run.step();
        EXPECT_NEAR(ninja->x, x + ninja_27::kStride, 1e-3);
        EXPECT_NEAR(ninja->y, y + s.dy, 1e-3);
        EXPECT_EQ(run.times_started("snd_click"), s.press ? 1 : 0);
        EXPECT_EQ(ninja->anim_speed, ninja_27::kRunAnim);
        x = ninja->x;
        y = ninja->y;
    }
    EXPECT_EQ(run.globals().perder, 0);
}

// Running straight on into the edge stops him: half seen, one cry, the mission lost. From the next
// step play is frozen, so a press clicks no more and neither turns nor moves him.
TEST(Mission27ZigZag, TheEdgeStopsHimAndLaterPressesChangeNothing) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    ninja_27* ninja = ninja_of(run);
    run.times_started("snd_muertej8");
    tap_and_step(run);
    const int crashed_in = run.steps_until(120, [&] { return run.globals().perder == 1; });
    ASSERT_GT(crashed_in, 0);
    EXPECT_GT(ninja->x, kFirstBendX) << "the first stretch is clear all the way to its bend";
    EXPECT_EQ(ninja->sentido, ninja_27::kStopped);
    EXPECT_EQ(ninja->alpha, 0.5);
    EXPECT_EQ(run.times_started("snd_muertej8"), 1);
    EXPECT_EQ(run.globals().ganar, 0);

    const double x = ninja->x, y = ninja->y;
    run.step();
    run.times_started("snd_click");
    for (int i = 0; i < 3; ++i) {
        tap_and_step(run);
        run.step(5);
    }
    EXPECT_EQ(run.times_started("snd_click"), 0);
    EXPECT_EQ(run.times_started("snd_muertej8"), 0);
    EXPECT_EQ(ninja->sentido, ninja_27::kStopped);
    EXPECT_NEAR(ninja->x, x, 0.5);
    EXPECT_NEAR(ninja->y, y, 0.5);
    EXPECT_EQ(run.globals().ganar, 0);
}

// The first bend forgives a turn up to three steps early or late; four off, he meets the edge.
TEST(Mission27ZigZag, ABendForgivesATurnAFewStepsOff) {
    struct Case {
        int steps_off;  // negative: early
        bool crashes;
    };
    for (const Case& c : {Case{0, false}, Case{-3, false}, Case{3, false}, Case{-4, true}, Case{4, true}}) {
        SCOPED_TRACE("turned " + std::to_string(c.steps_off) + " steps off");
        MissionRun run(kScene, 3);
        run.dismiss_briefing();
        turn_at(run, kFirstBendX + c.steps_off * ninja_27::kStride);
        ninja_27* ninja = ninja_of(run);
        // Down the second stretch until just before its bend.
        while (ninja->x < kSecondBendX - 40 && run.globals().perder == 0) run.step();
        EXPECT_EQ(run.globals().perder, c.crashes ? 1 : 0);
    }
}

// The score is his box's distance from the left edge, in whole steps of 130; the lamps show the
// score of the step before.
TEST(Mission27ZigZag, TheScoreIsHisProgressShownAStepLate) {
    struct Case {
        double left;  // of his box
        double score;
    };
    MissionRun run(kScene, 4);
    run.dismiss_briefing();
    ninja_27* ninja = ninja_of(run);
    // Frozen, so that the ninja can be put anywhere without meeting an edge.
    run.globals().receso = 2;
    run.step(2);
    double shown = run.globals().puntajej[27];
    for (const Case& c : {Case{53, 0}, Case{64.9, 0}, Case{65, 1}, Case{600, 5}, Case{1234.9, 9}}) {
        SCOPED_TRACE("left " + std::to_string(c.left));
        ninja->body().set_position(c.left + (ninja->x - ninja->bbox().l), ninja->y);
        run.step();
        EXPECT_EQ(run.globals().puntajej[27], c.score);
        EXPECT_EQ(run.globals().puntajeparcial, shown);
        EXPECT_EQ(run.globals().ganar, 0);
        shown = c.score;
    }
}

// He starts clear of both edges and of the lamps, in the lit path, and the path is closed at
// both ends and reaches past the finish.
TEST(Mission27ZigZag, HeStartsClearOfTheEdgesInAClosedPath) {
    MissionRun run(kScene, 5);
    run.dismiss_briefing();
    const ninja_27* ninja = ninja_of(run);
    EXPECT_LT(ninja->bbox().b, run.first("pantalla")->bbox().t);
    double left_end = 1e9, right_end = -1e9;
    for (const eng::Instance* wall : run.all("solido")) {
        left_end = std::min(left_end, wall->bbox().l);
        right_end = std::max(right_end, wall->bbox().r);
    }
    EXPECT_LT(left_end, 0);
    EXPECT_GT(right_end, 9.5 * ninja_27::kUnitsPerPoint + ninja->bbox().width());
    run.step(60);
    EXPECT_EQ(run.globals().perder, 0) << "standing at the start touches no edge";
}

}  // namespace
