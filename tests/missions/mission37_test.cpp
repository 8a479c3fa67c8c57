// Rope: the countdown holds both figures, then every release pulls the pair a stride left and the
// rival's pulls drag it right; whoever reaches the centre mark loses the tug.
#include <cmath>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "missions/mission37/jugador1j9.h"
#include "missions/mission37/jugador2j9.h"
#include "missions/mission37/mission37_globals.h"
#include "tests/missions/mission37_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

class Tug {
public:
    explicit Tug(uint64_t seed = 1) : run("room_juego37", seed) {
        run.dismiss_briefing();
        player = run.game().first<jugador1j9>();
        rival = run.game().first<jugador2j9>();
    }
    double battle() { return M37(run.game()).battle; }
    void until_battle() {
        run.steps_until(400, [&] { return battle() <= 0; });
    }

    MissionRun run;
    jugador1j9* player = nullptr;
    jugador2j9* rival = nullptr;
};

double hands_apart(const Tug& t) {
    return std::hypot(t.rival->x - t.player->x, t.rival->y - t.player->y);
}

TEST(Mission37Rope, TheCountdownWaitsForTheBriefingAndReleasesBeforeBattlePullNothing) {
    Tug t;
    EXPECT_EQ(t.battle(), 3) << "the ticks under the briefing were lost, not counted";
    const double x = t.player->x, rx = t.rival->x;
    t.run.game().sounds().take_started();
    // Taps all through the countdown.
    const int steps = t.run.steps_until(400, [&] {
        if (t.battle() > 0 && t.player->timer_left(0) > 1) t.run.tap(640, 400);
        return t.battle() <= 0;
    });
    ASSERT_GT(steps, 0);
    EXPECT_LE(steps, 3 * 60) << "a number a second";
    EXPECT_EQ(t.run.times_started("snd_tirasogaj9"), 0);
    EXPECT_NEAR(t.player->x, x, 0.5);
    EXPECT_NEAR(t.rival->x, rx, 0.5) << "the rival waits for the countdown too";
    EXPECT_EQ(t.player->anim_speed, 0) << "no brace before the fight";
}

TEST(Mission37Rope, AReleaseAfterBattlePullsThePairLeftOnARopeThatKeepsItsLength) {
    Tug t;
    const double length = hands_apart(t);
    t.until_battle();
    t.rival->set_timer(0, 1000);  // the rival stands still, so only the player's pull shows
    const double x = t.player->x, rx = t.rival->x;
    t.run.press(640, 400);
    t.run.step();
    EXPECT_EQ(t.player->anim_speed, 1) << "the press braces him";
    t.run.release(640, 400);
    t.run.step(40);
    EXPECT_EQ(t.run.times_started("snd_tirasogaj9"), 1);
    EXPECT_LT(t.player->x, x - 3) << "a stride to the left";
    EXPECT_NEAR(t.player->x - x, t.rival->x - rx, 0.5) << "the rival comes along";
    EXPECT_NEAR(hands_apart(t), length, 1) << "the rope neither stretches nor slackens";
    EXPECT_EQ(t.player->anim_speed, 0) << "the brace played once and stopped";
}

TEST(Mission37Rope, TheRivalBracesAndPullsInTurnOnlyOnceTheFightIsOn) {
    Tug t;
    t.run.game().sounds().take_started();
    t.until_battle();
    EXPECT_EQ(t.run.times_started("snd_tirasoga2"), 0);
    int pulls = 0, steps = 0;
    for (; steps < 600 && !t.run.ended(); ++steps) {
        t.run.step();
        pulls += t.run.times_started("snd_tirasoga2");
    }
    // A pull every 8 to 12 steps: his timer, 4 to 6 steps, brings a brace and then a pull.
    EXPECT_GE(pulls, steps / 12 - 1);
    EXPECT_LE(pulls, steps / 8 + 1);
    EXPECT_GT(steps, 120) << "unanswered, he needs a few seconds to drag the player in";
}

// The lamps show the player's side: ten at the left edge, one less every 22 units from it, none
// from about 220 on; the lamps show the step before.
TEST(Mission37Rope, TheScoreCountsLampsFromTheLeftEdge) {
    struct Case {
        double box_left;
        double score;
    };
    const Case cases[] = {{0, 10}, {10, 10}, {110, 5}, {220, 0}, {300, -4}};
    for (const Case& c : cases) {
        Tug t;
        const double shift = c.box_left - t.player->bbox().l;
        t.player->body().set_position(t.player->x + shift, t.player->y);
        t.rival->body().set_position(t.rival->x + shift, t.rival->y);
        t.run.step();
        EXPECT_EQ(t.run.globals().puntajej[37], c.score) << "box at " << c.box_left;
        EXPECT_EQ(t.run.globals().puntajeparcial, 5) << "box at " << c.box_left << ": still the start's";
        t.run.step();
        EXPECT_EQ(t.run.globals().puntajeparcial, c.score) << "box at " << c.box_left;
    }
}

// The tug is won by a quick thumb and lost by a slow one: the rival pulls six times a second.
TEST(Mission37Rope, SevenAndAHalfPullsASecondWinAndFiveLose) {
    struct Case {
        int every;  // steps between presses
        double ganar, perder;
        int within;  // steps of play
    };
    const Case cases[] = {{8, 1, 0, 20 * 60}, {12, 0, 1, 45 * 60}};
    for (const Case& c : cases) {
        for (uint64_t seed : missiontest::kBotSeeds) {
            Tug t(seed);
            t.run.play_until_end(c.within, mission37bot::SteadyPuller{c.every});
            EXPECT_EQ(t.run.globals().ganar, c.ganar) << "every " << c.every << ", seed " << seed;
            EXPECT_EQ(t.run.globals().perder, c.perder) << "every " << c.every << ", seed " << seed;
        }
    }
}

TEST(Mission37Rope, WhilePlayIsFrozenNeitherFigurePulls) {
    Tug t;
    t.until_battle();
    t.run.step(30);
    t.run.globals().receso = 1;  // the pause dialog, as the back key raises it
    t.run.step(2);
    const double x = t.player->x;
    t.run.game().sounds().take_started();
    for (int i = 0; i < 20; ++i) {
        t.run.press(100, 600);
        t.run.step();
        t.run.release(100, 600);
        t.run.step(2);
    }
    EXPECT_EQ(t.player->x, x);
    EXPECT_EQ(t.run.times_started("snd_tirasogaj9"), 0);
    EXPECT_EQ(t.run.times_started("snd_tirasoga2"), 0);
    EXPECT_EQ(t.player->anim_speed, 0);
}

// The count is a global kept for the whole run: a restart must start it again, and the rope with it.
TEST(Mission37Rope, ARestartCountsDownAgainWithAFreshRope) {
    Tug t;
    t.until_battle();
    t.run.play_until_end(600, mission37bot::SteadyPuller{});
    ASSERT_EQ(t.run.globals().ganar, 1);
    t.run.game().restart_scene();
    t.run.step(2);  // the restart happens after a step, the rope in the next
    EXPECT_EQ(M37(t.run.game()).battle, 3);
    auto* player = t.run.game().first<jugador1j9>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->pegados, 1);
    EXPECT_EQ(player->alfa, 1);
    EXPECT_EQ(t.run.globals().ganar, 0);
}

}  // namespace
