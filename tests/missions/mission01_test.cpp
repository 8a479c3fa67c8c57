// Tennis: a bot that reads the ball's flight wins every seed, a player who never or carelessly
// taps loses, and the rules of the player and the ball hold at their edges.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "missions/mission01/bola_tenis.h"
#include "missions/mission01/jugadortenis.h"
#include "tests/missions/mission01_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

using mission01bot::Court;
using mission01bot::kMinuteOfPlay;
using mission01bot::TennisBot;

// Steps the run at most five times, and not at all when a ball is already there. The reference is
// to the game's own instance, so it must not be used once that ball has been destroyed.
bola_tenis& wait_for_ball(MissionRun& run) {
    for (int i = 0; i < 5 && !run.first("bola_tenis"); ++i) run.step();
    auto* ball = static_cast<bola_tenis*>(run.first("bola_tenis"));
    EXPECT_NE(ball, nullptr);
    return *ball;
}

// Taking the list also empties it, so a call whose result is dropped marks the point from which
// the next call counts.
std::vector<std::string> sounds_started(MissionRun& run) {
    return run.game().sounds().take_started();
}
int count_of(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST(Mission1Play, BotReadingTheBallWinsEverySeedWithinAMinute) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        SCOPED_TRACE(seed);
        MissionRun run("room_juego1", seed);
        run.dismiss_briefing();
        // The bot measures the walls in its constructor, so it is made only once the room is set
        // up.
        TennisBot bot(run);
        int steps = 0;
        run.play_until_end(kMinuteOfPlay, [&](MissionRun& r) {
            bot(r);
            ++steps;
        });
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_EQ(run.globals().perder, 0);
        EXPECT_EQ(run.globals().puntajeparcial, 10);
        // Every ball sent back counted, however fast it had become.
        EXPECT_EQ(bot.returns_seen(), 10);
        std::cout << "[ tennis ] seed " << seed << " won in " << steps << " steps\n";
    }
}

TEST(Mission1Play, CarelessPlayLosesAndTheBallStaysOnTheCourt) {
    struct Case {
        const char* name;
        bool taps;
    };
    for (const Case c : {Case{"no input", false}, Case{"random taps", true}}) {
        for (uint64_t seed : missiontest::kBotSeeds) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            MissionRun run("room_juego1", seed);
            run.dismiss_briefing();
            // The walls are measured once, before play, and serve as fixed limits for the whole
            // run.
            const Court court(run);
            missiontest::Player taps = missiontest::random_taps(seed);
            bool stayed_on_court = true;
            run.play_until_end(kMinuteOfPlay, [&](MissionRun& r) {
                if (c.taps) taps(r);
                // There may be no ball in a given step. The left side has no limit here, because
                // that is where a missed ball leaves the court.
                if (eng::Instance* ball = r.first("bola_tenis"))
                    stayed_on_court &= ball->y > court.top && ball->y < court.bottom && ball->x < court.end;
            });
            EXPECT_EQ(run.globals().perder, 1);
            EXPECT_EQ(run.globals().ganar, 0);
            // Ten returns would have won, so a lost run must have stopped short of that.
            EXPECT_LT(run.globals().puntajej[1], 10);
            EXPECT_TRUE(stayed_on_court);
        }
    }
}

// His speed is never read directly: the difference in y over one step gives both pace and heading,
// negative being up the screen.
TEST(Mission1Player, PressReversesHimAndHeTurnsByHimselfAtTheFences) {
    MissionRun run("room_juego1", 3);
    run.dismiss_briefing();
    auto* player = static_cast<jugadortenis*>(run.first("jugadortenis"));
    ASSERT_NE(player, nullptr);
    double y = player->y;
    run.step();
    const double first = player->y - y;
    EXPECT_NEAR(std::abs(first), jugadortenis::kRunSpeed, 1e-3);
    EXPECT_EQ(player->yscale, first < 0 ? 1 : -1);  // drawn facing the way he runs

    y = player->y;
    run.tap(640, 360);
    run.step();
    // The press takes effect within the same step, at full speed: the move is the exact opposite
    // of the one before.
    EXPECT_NEAR(player->y - y, -first, 1e-3);
    EXPECT_EQ(player->yscale, first < 0 ? -1 : 1);

    // Left alone he runs from fence to fence, inside the reach his racket needs.
    run.game().first<bola_tenis>()->destroy();  // a ball would end the run before he has turned twice
    // These are the extremes of y, which grows downwards: lowest is the point nearest the upper
    // fence and highest the one nearest the lower fence.
    double lowest = 1e9, highest = -1e9;
    int turns = 0;
    double last = player->y - y;
    for (int i = 0; i < 150; ++i) {
        y = player->y;
        run.step();
        const double moved = player->y - y;
        // Two successive moves of opposite sign have a negative product, which marks a turn.
        if (moved * last < 0) ++turns;
        last = moved;
        lowest = std::min(lowest, player->y);
        highest = std::max(highest, player->y);
        // A newly served ball is removed as well, since losing it would end the run in the middle
        // of the count.
        if (eng::Instance* ball = run.first("bola_tenis")) ball->destroy();
    }
    EXPECT_GE(turns, 2);
    // He turns only after crossing the line, so his extreme lies past it, but by no more than one
    // step's run. The same holds at the lower fence.
    EXPECT_GE(lowest, jugadortenis::kTurnAbove - jugadortenis::kRunSpeed);
    EXPECT_LT(lowest, jugadortenis::kTurnAbove);
    EXPECT_LE(highest, jugadortenis::kTurnBelow + jugadortenis::kRunSpeed);
    EXPECT_GT(highest, jugadortenis::kTurnBelow);

    // Tapping as fast as a finger can does not carry him through a fence.
    for (int i = 0; i < 200; ++i) {
        run.tap(640, 360);
        run.step();
        if (eng::Instance* ball = run.first("bola_tenis")) ball->destroy();
        // A tap in every step may leave him further out than when he is left alone, so the limit
        // is two steps' run past the line instead of one.
        ASSERT_GE(player->y, jugadortenis::kTurnAbove - 2 * jugadortenis::kRunSpeed) << "step " << i;
        ASSERT_LE(player->y, jugadortenis::kTurnBelow + 2 * jugadortenis::kRunSpeed) << "step " << i;
    }
}

TEST(Mission1Player, FrozenPlayIgnoresPressesAndHoldsHim) {
    struct Case {
        const char* name;
        // A pointer to the member lets the same checks run for either flag that freezes play.
        double Globals::*flag;
    };
    for (const Case c : {Case{"briefing", &Globals::tuto}, Case{"pause", &Globals::receso}}) {
        SCOPED_TRACE(c.name);
        MissionRun run("room_juego1", 1);
        run.dismiss_briefing();
        auto* player = static_cast<jugadortenis*>(run.first("jugadortenis"));
        double y = player->y;
        run.step();
        const double heading = player->y - y;
        run.globals().*c.flag = 1;
        // The freeze gets two steps to take hold before his place and frame are recorded; from
        // then on both must stay exactly the same.
        run.step(2);
        y = player->y;
        const double frame = player->frame;
        run.press(640, 360);
        run.step(20);
        EXPECT_EQ(player->y, y);
        EXPECT_EQ(player->frame, frame);
        EXPECT_EQ(player->anim_speed, 0);
        run.globals().*c.flag = 0;
        // The finger is lifted only after the flag is cleared, so the heading check below also
        // shows that neither the held press nor its release turns him.
        run.release(640, 360);
        // algo can stay set for some steps after the flag is cleared, and he is held until it is
        // 0, so measuring earlier could read no movement.
        for (int i = 0; i < 5 && run.globals().algo != 0; ++i) run.step();
        ASSERT_EQ(run.globals().algo, 0);
        y = player->y;
        run.step();
        // Either the same way as before, or turned by the fence he had reached.
        const double now = player->y - y;
        // Past a turning line his heading may rightly have changed, so only a stop between the
        // lines can be compared with the heading before it.
        const bool at_fence = y < jugadortenis::kTurnAbove || y > jugadortenis::kTurnBelow;
        if (!at_fence) {
            EXPECT_EQ(now, heading);
        }
    }
}

TEST(Mission1Ball, ServedFromTheMiddleTowardsThePlayerOnlyOncePlayRuns) {
    MissionRun run("room_juego1", 2);
    run.globals().tuto = 1;
    run.step(10);
    EXPECT_EQ(run.first("bola_tenis"), nullptr);  // no serve behind the briefing
    run.globals().tuto = 0;
    bola_tenis& ball = wait_for_ball(run);
    EXPECT_NEAR(ball.x, jugadortenis::kServeX, 1);
    EXPECT_NEAR(ball.y, jugadortenis::kServeY, 1);
    // The serve leaves exactly one ring, centred on the serving place and not on the ball.
    const auto& rings = run.game().rings().rings();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings.back().x, jugadortenis::kServeX);
    EXPECT_EQ(rings.back().y, jugadortenis::kServeY);
    // The ball's speed is read after one more step. Left is towards the player; up or down is left
    // open, so only the size of vy is checked.
    run.step();
    EXPECT_LT(ball.body().vx(), 0);
    EXPECT_EQ(std::abs(ball.body().vx()), bola_tenis::kStartSpeed);
    EXPECT_EQ(std::abs(ball.body().vy()), bola_tenis::kStartSpeed);
}

TEST(Mission1Ball, FliesOnDiagonalsAtASpeedThatGrowsEveryStep) {
    MissionRun run("room_juego1", 4);
    run.dismiss_briefing();
    bola_tenis& ball = wait_for_ball(run);
    // Nothing behind the player: the ball flies on, and its speed can be read after a minute.
    run.first("sensor_perder_j1")->destroy();
    // The id is compared before each read through the reference, so the test stops if another ball
    // has taken this one's place.
    const int id = ball.id();
    for (int i = 1; i <= kMinuteOfPlay; ++i) {
        run.step();
        ASSERT_EQ(run.first("bola_tenis")->id(), id);
        ASSERT_NEAR(std::abs(ball.body().vx()), std::abs(ball.body().vy()), 1e-3) << "step " << i;
    }
    EXPECT_NEAR(ball.velocidad, 29.2, 1e-6);
    // The body flies at the speed set before the step's increase, so it trails velocidad by one
    // kSpeedUp.
    EXPECT_NEAR(std::abs(ball.body().vx()), 29.2 - bola_tenis::kSpeedUp, 1e-3);
}

// sumo is the latch: a return is scored while it is 0, and further contact adds nothing until the
// ball has moved clear and sumo is 0 again.
TEST(Mission1Ball, AReturnCountsOnceUntilTheBallHasLeftTheRacket) {
    MissionRun run("room_juego1", 5);
    run.dismiss_briefing();
    bola_tenis& ball = wait_for_ball(run);
    auto* player = run.game().first<jugadortenis>();
    sounds_started(run);
    // The ball is put back on the racket before every step, because its own flight would carry it
    // away and end the contact.
    auto hold_on_racket = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            ball.body().set_position(player->bbox().r + 14, player->y);
            run.step();
        }
    };
    const int thwock = int(run.game().sounds().duration_steps("snd_raqueta1"));
    // With a sound of at least two steps, holding for one step less than its length still includes
    // a step of contact, and the sound cannot have ended by then.
    ASSERT_GE(thwock, 2);
    hold_on_racket(thwock - 1);
    EXPECT_EQ(count_of(sounds_started(run), "snd_raqueta1"), 1);  // not restarted while it plays
    // Thirty more steps of unbroken contact outlast the first sound's remaining step, and the
    // score must still be 1.
    hold_on_racket(30);
    EXPECT_EQ(run.globals().puntajej[1], 1);
    EXPECT_EQ(run.globals().puntajeparcial, 1);

    // Eleven units clear of him re-arms the count; a new touch is a new return.
    for (int i = 0; i < 3; ++i) {
        ball.body().set_position(player->bbox().r + bola_tenis::kRearmDistance + 1 + 16, player->y);
        run.step();
    }
    EXPECT_EQ(ball.sumo, 0);
    hold_on_racket(2);
    EXPECT_EQ(run.globals().puntajej[1], 2);
}

TEST(Mission1Ball, WallsRingAndSoundAndTheTenthReturnWins) {
    MissionRun run("room_juego1", 1);
    run.dismiss_briefing();
    bola_tenis& ball = wait_for_ball(run);
    const Court court(run);
    sounds_started(run);
    // From 30 units short of the far wall, at 5 a step on each axis, the ball has time to strike
    // it and turn within the 12 steps.
    ball.body().set_position(court.end - 30, 300);
    ball.body().set_velocity(5, 5);
    const size_t rings_before = run.game().rings().size();
    run.step(12);
    EXPECT_LT(ball.body().vx(), 0) << "the wall sends it back";
    EXPECT_EQ(count_of(sounds_started(run), "snd_golpepelota"), 1);
    EXPECT_GT(run.game().rings().size(), rings_before);

    // The score is set to nine and the latch cleared, so the next touch is the tenth return and
    // the win can be tested without a whole rally.
    run.globals().puntajej[1] = 9;
    auto* player = run.game().first<jugadortenis>();
    ball.sumo = 0;
    ball.body().set_position(player->bbox().r + 14, player->y);
    run.step(2);
    EXPECT_EQ(run.globals().puntajeparcial, 10);
    EXPECT_EQ(run.globals().ganar, 1);
}

TEST(Mission1Ball, ReachingTheStripBehindThePlayerLosesAndNoNewBallComes) {
    MissionRun run("room_juego1", 2);
    run.dismiss_briefing();
    bola_tenis& ball = wait_for_ball(run);
    eng::Instance* strip = run.first("sensor_perder_j1");
    // Only x has to match the strip for this; the ball is set on it directly, so a single step is
    // enough to lose.
    ball.body().set_position(strip->x, 500);
    run.step();
    EXPECT_EQ(run.globals().perder, 1);
    // The ball is gone after that step, so it is looked up by name from here on and the reference
    // is not used again.
    EXPECT_EQ(run.first("bola_tenis"), nullptr);
    // A serve comes within five steps when play runs, so 120 steps without a ball show that
    // serving has stopped for good.
    run.step(120);
    EXPECT_EQ(run.first("bola_tenis"), nullptr);
    EXPECT_EQ(run.globals().ganar, 0);
}
