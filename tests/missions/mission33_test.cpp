// Bin: five balls drop from the chute one after another; one batted into the bin wins.
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/physics.h"
#include "kit/sensor_perder_j1.h"
#include "missions/mission33/brazo_bas.h"
#include "missions/mission33/gangster_lanza.h"
#include "missions/mission33/pelota_gangster.h"
#include "missions/mission33/pelota_gangster_v.h"
#include "tests/missions/mission33_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

using missiontest::MissionRun;

constexpr const char* kScene = "room_juego33";
constexpr int kMission = 33;

class Alley {
public:
    explicit Alley(uint64_t seed = 1) : run(kScene, seed) {
        run.dismiss_briefing();
        chute = run.game().first<gangster_lanza>();
        arm = run.game().first<brazo_bas>();
    }
    pelota_gangster* ball() { return run.game().first<pelota_gangster>(); }
    // Steps until the chute has handed out another ball or the mission has ended, at most `limit`.
    int steps_until_next_ball(int limit) {
        // By id: a new ball may be made where the last one's memory was.
        const int now = ball() ? ball()->id() : -1;
        return run.steps_until(limit, [&] {
            const pelota_gangster* b = ball();
            return (b && b->id() != now) || run.ended();
        });
    }

    MissionRun run;
    gangster_lanza* chute = nullptr;
    brazo_bas* arm = nullptr;
};

TEST(Mission33Ball, WaitsASecondInTheChuteThenDropsWithItsSound) {
    Alley a;
    pelota_gangster* ball = a.ball();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(a.chute->pelotas, 4);
    const double y = ball->y;
    a.run.times_started("snd_lanzarj2");
    const int waited = a.run.steps_until(pelota_gangster::kWaits, [&] { return ball->body().active(); });
    EXPECT_GE(waited, pelota_gangster::kWaits - 2) << "it waits where the chute made it";
    EXPECT_EQ(a.run.times_started("snd_lanzarj2"), 1);
    a.run.step(10);
    EXPECT_GT(ball->y, y);
    EXPECT_EQ(ball->depth, pelota_gangster::kInPlayDepth);
}

TEST(Mission33Ball, UnbattedBallsRollOffAndFadeAndTheLastGoneLosesAtOnce) {
    Alley a;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GT(a.steps_until_next_ball(600), 0) << "a ball never left play";
        EXPECT_EQ(a.run.globals().perder, k == 4 ? 1 : 0);
    }
    EXPECT_EQ(a.ball(), nullptr) << "lost in the step after the fifth ball went";
    EXPECT_EQ(a.chute->pelotas, 0);
    EXPECT_EQ(a.run.globals().ganar, 0);
}

// Nothing counts hits on the bat, the gangster or the chute: a ball come to rest there would
// keep the next one from ever coming.
TEST(Mission33Ball, ABallAtRestWhereNothingCountsItsHitsStillFadesAway) {
    Alley a;
    pelota_gangster* ball = a.ball();
    a.run.steps_until(pelota_gangster::kWaits, [&] { return ball->body().active(); });
    ball->body().set_type(eng::BodyDef::Type::Static);  // stuck on a ledge nobody counts
    a.run.step(pelota_gangster::kRestsFor - 5);
    EXPECT_EQ(ball->reducir, 0);
    a.run.step(10);
    EXPECT_EQ(ball->reducir, 1) << "a second at rest";
    EXPECT_GT(a.steps_until_next_ball(40), 0);
}

TEST(Mission33Score, TheBallsNearnessToTheBinLightsTheLampsAndItsMouthWins) {
    Alley a;
    pelota_gangster* ball = a.ball();
    const sensor_perder_j1* bin = a.run.game().first<sensor_perder_j1>();
    a.run.step();
    EXPECT_LT(a.run.globals().puntajej[kMission], 0) << "far from the bin, no lamp is lit";
    ball->body().set_active(true);
    ball->body().set_position(bin->x, bin->y);
    a.run.step();
    EXPECT_EQ(a.run.globals().puntajej[kMission], 10);
    EXPECT_EQ(a.run.globals().puntajeparcial, 10);
    EXPECT_EQ(a.run.globals().ganar, 1);
    EXPECT_EQ(a.run.globals().perder, 0);
}

TEST(Mission33Arm, SwingsUpOnlyWhileHeldAndStopsAQuarterTurnUp) {
    Alley a;
    const double rest = a.arm->angle;
    a.run.step(5);
    EXPECT_NEAR(a.arm->angle, rest, 1) << "the arm hangs still";
    a.run.press(640, 360);
    a.run.step(40);
    EXPECT_NEAR(a.arm->angle, rest + 90, 3) << "held, it rises to its stop";
    a.run.release(640, 360);
    a.run.step(60);
    EXPECT_NEAR(a.arm->angle, rest, 3) << "let go, it drops back";
}

TEST(Mission33Icons, EachShowsWhileThatManyBallsAreLeft) {
    Alley a;
    std::vector<int> shown;
    for (const pelota_gangster_v* icon : a.run.game().all<pelota_gangster_v>())
        shown.push_back(icon->minumero);
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 5, 1})) << "numbered in placement order";
    // Drawing reads the chute: with four left the fifth icon is the one that went out.
    EXPECT_EQ(a.chute->pelotas, 4);
}

}  // namespace
