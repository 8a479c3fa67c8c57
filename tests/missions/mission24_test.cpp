// Bat: it hangs still until the first press, which already lifts it; from then on it flies right
// and beats its wings at every press. A checkpoint sets the score to its own number, and the
// scene numbers them 2 to 10 along the cave; any wall downs the bat for good; the view follows it
// through a cave wider than the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission24/murcielagoj24.h"
#include "missions/mission24/sensor_j24.h"
#include "tests/missions/mission24_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego24";

murcielagoj24* bat_of(MissionRun& run) {
    return static_cast<murcielagoj24*>(run.first("murcielagoj24"));
}

std::vector<sensor_j24*> checkpoints_of(MissionRun& run) {
    std::vector<sensor_j24*> out;
    for (eng::Instance* s : run.all("sensor_j24")) out.push_back(static_cast<sensor_j24*>(s));
    return out;
}

// Sets the bat flying with one beat and lets the beat pass.
void take_off(MissionRun& run) {
    run.tap(640, 360);
    run.step(30);
}

TEST(Mission24Bat, ItHangsStillUntilTheFirstPressAndThatPressAlreadyLiftsIt) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    murcielagoj24* bat = bat_of(run);
    const double x0 = bat->x, y0 = bat->y;
    run.step(120);
    EXPECT_DOUBLE_EQ(bat->x, x0);
    EXPECT_DOUBLE_EQ(bat->y, y0) << "a hanging bat does not sink";
    EXPECT_FALSE(bat->body().active());

    run.times_started("snd_lanzarj2");
    run.tap(640, 360);
    run.step();
    EXPECT_EQ(run.times_started("snd_lanzarj2"), 1);
    EXPECT_TRUE(bat->body().active());
    double highest = bat->y;
    for (int k = 0; k < 30; ++k) {
        run.step();
        highest = std::min(highest, bat->y);
    }
    EXPECT_LT(highest, y0 - 40) << "the first beat lifts it like any other";
    EXPECT_NEAR(bat->x, x0 + 31 * murcielagoj24::kFlight, 1e-3);
}

TEST(Mission24Bat, WithoutBeatsItSinksToTheFloorAndIsDowned) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    take_off(run);
    run.times_started("snd_tocolenador");
    const int steps = run.steps_until(600, [&] { return run.globals().perder == 1; });
    ASSERT_GT(steps, 0);
    EXPECT_EQ(run.times_started("snd_tocolenador"), 1);
    EXPECT_DOUBLE_EQ(bat_of(run)->alpha, murcielagoj24::kDownedAlpha);
    EXPECT_EQ(run.globals().ganar, 0);
}

// The scene lists its checkpoints first to last; the creation code numbers them on from 2.
TEST(Mission24Bat, TheCheckpointsCountTwoToTenAlongTheCaveAndTheLastIsTheWayOut) {
    MissionRun run(kScene, 1);
    const std::vector<sensor_j24*> checkpoints = checkpoints_of(run);
    ASSERT_EQ(checkpoints.size(), 5u);
    for (size_t k = 0; k < checkpoints.size(); ++k) {
        EXPECT_DOUBLE_EQ(checkpoints[k]->minumero, 2.0 * double(k + 1));
        if (k > 0) {
            EXPECT_GT(checkpoints[k]->x, checkpoints[k - 1]->x);
        }
        EXPECT_EQ(checkpoints[k]->shown_frame() == sensor_j24::kWayOut, k == 4);
    }
    // Each spans the cave from roof to floor: the bat cannot fly past one.
    const eng::Rect band = checkpoints[0]->bbox();
    for (const char* rock : {"techo_j24", "suelo_j24"}) {
        const eng::Rect r = run.first(rock)->bbox();
        EXPECT_TRUE(band.t <= r.b && band.b >= r.t) << rock;
    }
}

// A checkpoint sets the score to its number whatever it was, with a coin; met again at its own
// number it says nothing.
TEST(Mission24Bat, ACheckpointSetsTheScoreToItsNumber) {
    struct Case {
        double before;
        size_t checkpoint;
        double after;
        int coins;
    };
    const Case cases[] = {{0, 0, 2, 1}, {6, 1, 4, 1}, {4, 1, 4, 0}, {2, 3, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.before) + " at checkpoint " + std::to_string(c.checkpoint));
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        take_off(run);
        murcielagoj24* bat = bat_of(run);
        const sensor_j24* checkpoint = checkpoints_of(run)[c.checkpoint];
        run.globals().puntajej[24] = c.before;
        bat->body().set_position(checkpoint->x, 360);
        run.times_started("snd_coin");
        run.step(3);
        EXPECT_DOUBLE_EQ(run.globals().puntajej[24], c.after);
        EXPECT_DOUBLE_EQ(run.globals().puntajeparcial, c.after);
        EXPECT_EQ(run.times_started("snd_coin"), c.coins);
        EXPECT_EQ(run.globals().perder, 0);
    }
}

TEST(Mission24Bat, TheWayOutWinsInTheStepAfter) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    take_off(run);
    bat_of(run)->body().set_position(checkpoints_of(run).back()->x, 360);
    run.step();
    EXPECT_DOUBLE_EQ(run.globals().puntajej[24], 10);
    run.step();
    EXPECT_EQ(run.globals().ganar, 1);
    EXPECT_EQ(run.globals().perder, 0);
}

// Every wall downs it: pipes standing and hanging, the roof and the floor. Downed, it never takes
// off again, not even if a press or its own step comes before the freeze does.
TEST(Mission24Bat, EveryWallDownsItForGood) {
    for (const char* wall : {"tubo_j24", "tubo_techo_j24", "techo_j24", "suelo_j24"}) {
        SCOPED_TRACE(wall);
        MissionRun run(kScene, 1);
        run.dismiss_briefing();
        take_off(run);
        murcielagoj24* bat = bat_of(run);
        const eng::Rect box = run.all(wall)[1]->bbox();
        bat->body().set_position((box.l + box.r) / 2, std::clamp(360.0, box.t + 1, box.b - 1));
        run.times_started("snd_tocolenador");
        run.step();
        ASSERT_EQ(run.globals().perder, 1);
        EXPECT_EQ(bat->choco, 1);

        // As if the freeze had not yet caught up: the bat's step and a press see play running.
        run.globals().perder = 0;
        run.globals().algo = 0;
        const double x = bat->x, y = bat->y;
        bat->step();
        bat->touch_press();
        EXPECT_FALSE(bat->body().active());
        EXPECT_DOUBLE_EQ(bat->x, x);
        EXPECT_DOUBLE_EQ(bat->y, y);
        EXPECT_EQ(run.times_started("snd_tocolenador"), 1);
    }
}

// The cave is wider than the screen: the view keeps the bat a third of the way in, seeing the pipes
// ahead, and stops at the cave's ends.
TEST(Mission24Bat, TheViewFollowsTheBatWithinTheCave) {
    MissionRun run(kScene, 1);
    run.dismiss_briefing();
    eng::Game& g = run.game();
    const double last_view = g.scene_width() - g.view.w;
    ASSERT_GT(last_view, 0);
    EXPECT_DOUBLE_EQ(g.view.x, 0);
    mission24bot::BatBot bot;
    double farthest = 0;
    run.play_until_end(mission24bot::kMinuteOfPlay, [&](MissionRun& r) {
        bot(r);
        const murcielagoj24* bat = bat_of(r);
        EXPECT_DOUBLE_EQ(g.view.x, std::clamp(bat->x - murcielagoj24::kViewLead, 0.0, last_view));
        EXPECT_LT(bat->bbox().r - g.view.x, eng::kScreenW) << "the bat stays on screen";
        farthest = std::max(farthest, g.view.x);
    });
    ASSERT_EQ(run.globals().ganar, 1);
    EXPECT_DOUBLE_EQ(farthest, last_view);
}

}  // namespace
