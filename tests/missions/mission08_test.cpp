// Zombie: every tap walks the zombie one stride after a human strolling home; caught, he feeds it
// one bite at a time, and if the human gets through his door first the mission is lost.
#include <vector>

#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission08/puertacasaj8.h"
#include "missions/mission08/victima.h"
#include "missions/mission08/zombi1.h"
#include "tests/missions/mission08_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using mission08bot::TappingBot;
using missiontest::MissionRun;

constexpr const char* kScene = "room_juego8";
// The feeding loop's length in steps: its six frames at 0.15 a step.
constexpr int kBiteSteps = 40;

zombi1* zombie_of(MissionRun& run) {
    return static_cast<zombi1*>(run.first("zombi1"));
}
victima* human_of(MissionRun& run) {
    return static_cast<victima*>(run.first("victima"));
}
puertacasaj8* door_of(MissionRun& run) {
    return static_cast<puertacasaj8*>(run.first("puertacasaj8"));
}

// Puts the zombie's reaching hands just onto the human's back, as the last stride would.
void bring_zombie_to_human(MissionRun& run) {
    zombi1* zombie = zombie_of(run);
    const victima* human = human_of(run);
    const double overlap = 4;
    zombie->body().set_position(zombie->x + human->bbox().l - zombie->bbox().r + overlap, zombie->y);
}

// Not tapping, and tapping slower than the human walks, both let him get home.
TEST(Mission8, TooFewTapsLetTheHumanHomeAndTheDoorShutsOnTheMission) {
    for (int every : {0, mission08bot::kCasualTapSteps}) {
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        run.game().sounds().take_started();
        TappingBot bot{every};
        puertacasaj8* door = door_of(run);
        const int shut = run.steps_until(3000, [&] {
            if (every > 0) bot(run);
            return door->shown_frame() == puertacasaj8::kShutFrame;
        });
        ASSERT_GT(shut, 0) << "taps every " << every;
        EXPECT_EQ(run.first("victima"), nullptr) << "he went in";
        EXPECT_EQ(run.globals().perder, 0) << "the loss waits for the slam";
        EXPECT_EQ(run.steps_until(30, [&] { return run.globals().perder == 1; }), puertacasaj8::kLossDelay);
        run.step(30);
        EXPECT_EQ(run.times_started("snd_cierrapuerta"), 1);
        EXPECT_EQ(run.globals().ganar, 0);
        EXPECT_EQ(run.globals().puntajej[8], 0);
    }
}

TEST(Mission8, ATapMovesTheZombieOneStrideAndOneFrameOnlyWhilePlayRunsAndItIsStillChasing) {
    struct Case {
        const char* what;
        bool frozen, attacking;
        double dx;
    };
    for (const Case& c : {Case{"chasing", false, false, zombi1::kStride}, Case{"frozen", true, false, 0},
                          Case{"feeding", false, true, 0}}) {
        MissionRun run(kScene, 2);
        run.dismiss_briefing();
        zombi1* zombie = zombie_of(run);
        if (c.attacking) {
            bring_zombie_to_human(run);
            run.step(2);
            ASSERT_EQ(zombie->atacando, 1) << c.what;
        }
        zombie->frame = 9;  // the last walking frame: a stride wraps it to the first
        if (c.frozen) run.globals().tuto = 1;
        run.step();
        const double x = zombie->x, frame = zombie->frame;
        run.game().sounds().take_started();
        run.tap(640, 400);
        run.step();
        EXPECT_NEAR(zombie->x - x, c.dx, 1e-3) << c.what;
        EXPECT_EQ(run.times_started("snd_tirasogaj9"), c.dx > 0 ? 1 : 0) << c.what;
        if (c.dx > 0) {
            EXPECT_EQ(zombie->frame, 0) << c.what;
        }
        if (c.frozen) {
            EXPECT_EQ(zombie->frame, frame) << c.what;
        }
    }
}

// Caught on its last walking frame, the zombie starts its feeding loop from the first frame: the
// walk's frame carried into the six-frame loop would have wrapped and scored in the first step.
TEST(Mission8, EveryFinishedBiteScoresTwoAndOnlyWhilePlayRuns) {
    MissionRun run(kScene, 3);
    run.dismiss_briefing();
    zombi1* zombie = zombie_of(run);
    zombie->frame = 9;
    bring_zombie_to_human(run);
    run.step();
    ASSERT_EQ(zombie->atacando, 1);
    run.game().sounds().take_started();

    std::vector<int> scored_at;  // steps after the catch at which the score rose
    double score = 0;
    int frozen_steps = 0;
    for (int n = 1; n <= 6 * kBiteSteps && run.globals().ganar == 0; ++n) {
        // A pause in the middle of the third bite holds the loop where it is.
        if (n == 2 * kBiteSteps + 10) {
            run.globals().tuto = 1;
            for (; frozen_steps < 3 * kBiteSteps; ++frozen_steps) run.step();
            EXPECT_EQ(run.globals().puntajej[8], 4) << "no bite finishes while frozen";
            run.globals().tuto = 0;
        }
        run.step();
        if (run.globals().puntajej[8] != score) {
            EXPECT_EQ(run.globals().puntajej[8] - score, zombi1::kPointsPerBite);
            score = run.globals().puntajej[8];
            scored_at.push_back(n);
        }
    }
    ASSERT_EQ(scored_at.size(), 5u);
    EXPECT_NEAR(scored_at[0], kBiteSteps, 2) << "the first bite takes a whole loop";
    for (size_t k = 1; k < scored_at.size(); ++k)
        EXPECT_NEAR(scored_at[k] - scored_at[k - 1], kBiteSteps, k == 2 ? 3 : 1) << "bite " << k;
    EXPECT_EQ(run.times_started("snd_zombie"), 5);
    run.step(2);
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().puntajeparcial, 10);
}

TEST(Mission8, TheCaughtHumanStopsCriesOnceAndBleedsTwoDropsAStep) {
    for (int sonido : {1, 0}) {
        MissionRun run(kScene, 4);
        run.dismiss_briefing();
        run.globals().sonido = sonido;
        victima* human = human_of(run);
        bring_zombie_to_human(run);
        run.step(2);
        ASSERT_EQ(human->muerto, 1);
        EXPECT_EQ(human->sprite->name, "spr_victimamuerta");
        run.game().sounds().take_started();
        const double x = human->x;
        const size_t blood = run.all("particulas").size();
        run.step(10);
        EXPECT_EQ(human->x, x) << "he lies where he fell";
        EXPECT_EQ(run.all("particulas").size(), blood + 20);
        EXPECT_EQ(human->sonidos, sonido) << "the cry waits for the sound to be on";
        run.step(30);
        EXPECT_EQ(run.times_started("snd_nonooo"), 0) << "it sounded once, at the catch";
    }
}

}  // namespace
