// Dig: the digger ducks under a spiked ball that a winch hauls up and drops onto his hole.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "missions/mission05/bola1_j5.h"
#include "missions/mission05/jugador1j5.h"
#include "tests/missions/mission05_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego5";

bola1_j5* ball_of(MissionRun& run) {
    return static_cast<bola1_j5*>(run.first("bola1_j5"));
}
jugador1j5* digger_of(MissionRun& run) {
    return static_cast<jugador1j5*>(run.first("jugador1j5"));
}

int count_of(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}

// Steps until `done` holds, at most `limit`; -1 when it never did.
template <class Done>
int steps_until(MissionRun& run, int limit, Done&& done) {
    for (int n = 1; n <= limit; ++n) {
        run.step();
        if (done()) return n;
    }
    return -1;
}

TEST(Mission5, TheDuckingBotWinsOnEverySeed) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        mission05bot::DuckingBot bot;
        int steps = 0;
        run.play_until_end(mission05bot::kMinuteOfPlay, [&](MissionRun& r) {
            bot(r);
            ++steps;
        });
        EXPECT_EQ(run.globals().ganar, 1) << "seed " << seed << " after " << steps << " steps";
        EXPECT_EQ(run.globals().perder, 0) << "seed " << seed;
        EXPECT_EQ(run.globals().puntajeparcial, 10) << "seed " << seed;
    }
}

TEST(Mission5, StandingStillIsHitOnceAndLosesTenStepsLater) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    run.game().sounds().take_started();
    jugador1j5* digger = digger_of(run);
    const int hit = steps_until(run, 400, [&] { return digger->sprite->name == "spr_digdano"; });
    ASSERT_GT(hit, 0) << "the first drop never reached the digger";
    EXPECT_EQ(ball_of(run)->puedolastimar, 0);
    EXPECT_EQ(run.globals().perder, 0) << "the loss waits a moment after the hit";
    // The ball keeps touching him on its way down and up again: nothing more comes of it.
    EXPECT_EQ(steps_until(run, 60, [&] { return run.globals().perder == 1; }), jugador1j5::kLossDelay);
    run.step(30);
    EXPECT_EQ(count_of(run.game().sounds().take_started(), "snd_hachasedestruye"), 1);
    EXPECT_EQ(run.globals().ganar, 0);
}

// The loss waits ten steps after the hit; a win that comes in between stands, and the mission
// never shows both overlays.
TEST(Mission5, AWinDuringTheHitsDelayIsNotTurnedIntoALoss) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    jugador1j5* digger = digger_of(run);
    ASSERT_GT(steps_until(run, 400, [&] { return digger->sprite->name == "spr_digdano"; }), 0);
    run.globals().puntajej[5] = 10;  // the tenth point lands before the loss is due
    run.step(jugador1j5::kLossDelay + 5);
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().perder, 0);
}

TEST(Mission5, TappingAtRandomLoses) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run(kScene, seed);
        run.dismiss_briefing();
        run.play_until_end(mission05bot::kMinuteOfPlay, mission05bot::random_taps(seed));
        EXPECT_EQ(run.globals().perder, 1) << "seed " << seed;
        EXPECT_EQ(run.globals().ganar, 0) << "seed " << seed;
    }
}

TEST(Mission5, TheBallSlammingOntoTheDuckedDiggerDoesNoHarmAndScoresOnItsWayBack) {
    MissionRun run(kScene, 2);
    run.dismiss_briefing();
    bola1_j5* ball = ball_of(run);
    jugador1j5* digger = digger_of(run);
    // Wait for the drop and duck as it nears him, the way a player would.
    ASSERT_GT(steps_until(run, 200, [&] { return ball->y > digger->bbox().t - 250; }), 0);
    run.tap(640, 360);
    run.game().sounds().take_started();
    const eng::Instance* sills = run.first("sensorbolaj5_inf");
    bool overlapped_while_ducked = false;
    int since_sills = 0;
    double wait_drawn = 0;  // the wait drawn at the last touch of the sills
    const int back_on_top = steps_until(run, 200, [&] {
        overlapped_while_ducked |= digger->shown_frame() == 1 && ball->bbox().overlaps(digger->bbox());
        ++since_sills;
        if (ball->bbox().overlaps(sills->bbox())) {
            since_sills = 0;
            wait_drawn = ball->tiempobajar;
        }
        return run.globals().puntajej[5] == 1;
    });
    ASSERT_GT(back_on_top, 0) << "the ball never came back to the pulley";
    EXPECT_TRUE(overlapped_while_ducked);
    EXPECT_EQ(digger->sprite->name, "spr_jugador1j5");
    EXPECT_EQ(ball->puedolastimar, 1) << "the next drop is dangerous again";
    const auto sounds = run.game().sounds().take_started();
    EXPECT_EQ(count_of(sounds, "snd_coin"), 1);
    EXPECT_GE(count_of(sounds, "snd_tictacj5"), 3) << "the ratchet clicks while the winch hauls";

    // It hangs at the pulley for what is left of the wait drawn on the sills: the rise used up
    // the rest. Hanging there it neither scores again nor clicks.
    ASSERT_GT(wait_drawn, since_sills + 5) << "this seed's ball has a wait left at the top";
    const double hanging_at = ball->y;
    while (ball->y == hanging_at && since_sills < 400) {
        run.step();
        ++since_sills;
    }
    EXPECT_EQ(since_sills, int(std::ceil(wait_drawn)) + 1) << "steps from the sills to the next drop";
    EXPECT_EQ(run.globals().puntajej[5], 1);
    const auto hanging_sounds = run.game().sounds().take_started();
    EXPECT_EQ(count_of(hanging_sounds, "snd_tictacj5"), 0);
    EXPECT_EQ(run.globals().perder, 0);
}

// Sunk deep into the sills, the ball touches them for several steps on its way back up.
TEST(Mission5, TheSlamSoundsOnceHoweverLongTheBallRestsOnTheSills) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    digger_of(run)->destroy();
    bola1_j5* ball = ball_of(run);
    const eng::Instance* sills = run.first("sensorbolaj5_inf");
    ball->y = sills->bbox().t + 35 - (ball->bbox().b - ball->y);
    ball->movimiento = 1;
    ball->variablebajar = 0;
    ball->tiempobajar = 0;
    run.game().sounds().take_started();
    int touching = 0;
    for (int n = 0; n < 10; ++n) {
        run.step();
        if (ball->bbox().overlaps(sills->bbox())) ++touching;
    }
    ASSERT_GE(touching, 3);
    EXPECT_EQ(ball->movimiento, -1);
    EXPECT_EQ(count_of(run.game().sounds().take_started(), "snd_bajoj5"), 1);
}

TEST(Mission5, EvenTheFastestDropTurnsOnTheSillsAndIsHauledBackUp) {
    for (double speed : {15.0, 27.0, 39.99}) {
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        digger_of(run)->destroy();  // nobody in the hole: only the ball's path is watched
        bola1_j5* ball = ball_of(run);
        const double top = ball->y;
        ball->tiempobajar = 0;
        ball->variablebajar = speed;
        double lowest = top;
        ASSERT_GT(steps_until(run, 200,
                              [&] {
                                  lowest = std::max(lowest, ball->y);
                                  return ball->movimiento == -1;
                              }),
                  0)
            << speed;
        const int back = steps_until(run, 200, [&] { return ball->movimiento == 1; });
        ASSERT_GT(back, 0) << "hauled up from the sills at speed " << speed;
        const eng::Instance* sills = run.first("sensorbolaj5_inf");
        // It stops within one step's fall of the sills and comes back to where it hung.
        const double resting_bottom = lowest + (ball->bbox().b - ball->y);
        EXPECT_GT(resting_bottom, sills->bbox().t) << speed;
        EXPECT_LE(resting_bottom, sills->bbox().t + speed) << speed;
        EXPECT_NEAR(ball->y, top, bola1_j5::kRiseSpeed) << speed;
        EXPECT_EQ(run.globals().puntajej[5], 1) << speed;
    }
}

TEST(Mission5, ADuckLastsThirtyStepsAndTheNextWaitsFortyFiveFromThePress) {
    MissionRun run(kScene, 4);
    run.dismiss_briefing();
    ball_of(run)->destroy();  // no drop to interfere with the timing
    jugador1j5* digger = digger_of(run);

    // Frozen play (the briefing back up) does not duck him.
    run.globals().tuto = 1;
    run.step();
    run.press(640, 360);
    run.step();
    EXPECT_EQ(digger->agachado, 0);
    run.globals().tuto = 0;
    run.release(640, 360);
    run.step(2);
    ASSERT_EQ(run.globals().algo, 0);
    run.game().sounds().take_started();

    // Steps from the press to the end of each call, the press's own step being step 0.
    int since_press = 0;
    auto step_to = [&](int target) {
        run.step(target - since_press);
        since_press = target;
    };
    run.tap(640, 360);
    run.step();
    EXPECT_EQ(digger->shown_frame(), 1);
    EXPECT_EQ(count_of(run.game().sounds().take_started(), "snd_lanzarj2"), 1);
    step_to(jugador1j5::kDuckSteps - 1);
    EXPECT_EQ(digger->shown_frame(), 1) << "still down the step before the duck ends";
    step_to(jugador1j5::kDuckSteps);
    EXPECT_EQ(digger->shown_frame(), 0);

    step_to(jugador1j5::kRearmSteps - 2);
    run.tap(640, 360);  // lands on the step before ducking is allowed again
    step_to(jugador1j5::kRearmSteps - 1);
    EXPECT_EQ(digger->shown_frame(), 0);
    EXPECT_EQ(count_of(run.game().sounds().take_started(), "snd_lanzarj2"), 0);

    run.tap(640, 360);
    step_to(jugador1j5::kRearmSteps);
    EXPECT_EQ(digger->shown_frame(), 1);
}

// A duck is counted in steps of play: a pause in the middle of it must not leave the digger
// standing under the frozen ball when play resumes.
TEST(Mission5, APauseInTheMiddleOfADuckHoldsIt) {
    MissionRun run(kScene, 5);
    run.dismiss_briefing();
    ball_of(run)->destroy();
    jugador1j5* digger = digger_of(run);
    run.tap(640, 360);
    run.step(10);
    run.globals().tuto = 1;  // frozen, as by the briefing or the pause dialog
    run.step(2 * jugador1j5::kDuckSteps);
    EXPECT_EQ(digger->shown_frame(), 1);
    run.globals().tuto = 0;
    const int play_left = steps_until(run, 100, [&] { return digger->shown_frame() == 0; });
    EXPECT_NEAR(play_left, jugador1j5::kDuckSteps - 10, 1);
}

}  // namespace
