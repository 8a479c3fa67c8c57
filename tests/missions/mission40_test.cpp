// Road: the car slides sideways at every press while the traffic comes down past it; each vehicle
// going its way counts once as it falls behind, and touching anything ends the drive.
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "missions/mission40/auto_viene.h"
#include "missions/mission40/automio.h"
#include "missions/mission40/autoparapasar.h"
#include "missions/mission40/camionpasar.h"
#include "missions/mission40/camionviene.h"
#include "missions/mission40/road_vehicle.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

// Drives the mission 40 scene step by step and reads the outcome from the globals: the score in
// puntajej, the lamps' puntajeparcial, and the ganar and perder flags. Tests that need an empty
// road build a Road, place vehicles relative to the car, step the run and check. The last test
// opens a MissionRun itself, because it looks at the scene's own traffic. Each case starts a new
// game, so no score or flag carries over.
constexpr int kMission = 40;

// The scene with its traffic cleared away, so each test brings only the vehicles it is about.
class Road {
public:
    // With `briefed` false the traffic is still cleared and one step still runs, but closing the
    // briefing is left to the test.
    explicit Road(bool briefed = true) : run("room_juego40", 1) {
        if (briefed) run.dismiss_briefing();
        for (eng::Instance* v : run.game().all(run.game().kinds().of<road_vehicle>())) v->destroy();
        run.step();
        car = run.game().first<automio>();
    }
    double score() { return run.globals().puntajej[kMission]; }
    // A vehicle in the far lane, `above` units over the car's middle.
    template <class V>
    V* vehicle(double above, double x = 415) {
        // y grows downward, so subtracting puts the vehicle higher: with the car at y 600, an
        // `above` of 60 gives 540.
        return run.game().create<V>(x, car->y - above);
    }

    MissionRun run;
    automio* car = nullptr;
};

struct Passing {
    const char* what;
    int overtaken;  // vehicles going the car's way
    int oncoming;
    double expected;
};

class Mission40Passing : public ::testing::TestWithParam<Passing> {};

TEST_P(Mission40Passing, OnlyVehiclesGoingTheCarsWayCountAndEachOnce) {
    const Passing& p = GetParam();
    Road r;
    // Just above the car, far enough to its left that nothing touches while they pass.
    for (int k = 0; k < p.overtaken; ++k) {
        // Cars and trucks alternate and each pair shares a column: k = 0 and k = 1 both stand at x
        // 415, and k = 2 would move on to 495.
        if (k % 2 == 0)
            r.vehicle<autoparapasar>(1, 415 + 80 * (k / 2));
        else
            r.vehicle<camionpasar>(1, 415 + 80 * (k / 2));
    }
    for (int k = 0; k < p.oncoming; ++k) r.vehicle<auto_viene>(1, 455);
    // Starting one unit above the car's middle, a vehicle drops past it within this single step,
    // so the count must already be right.
    r.run.step();
    EXPECT_EQ(r.score(), p.expected) << p.what;
    r.run.step(20);
    EXPECT_EQ(r.score(), p.expected) << p.what << ": a vehicle still below the car counted again";
    EXPECT_EQ(r.run.globals().puntajeparcial, p.expected) << "the lamps show the overtakes";
}

INSTANTIATE_TEST_SUITE_P(Mission40, Mission40Passing,
                         ::testing::Values(Passing{"one car", 1, 0, 1}, Passing{"a car and a truck", 2, 0, 2},
                                           Passing{"an oncoming car", 0, 1, 0},
                                           Passing{"a car and an oncoming car", 1, 1, 1}));

TEST(Mission40Road, TheTenthOvertakeWins) {
    Road r;
    // Nine are already counted, so the one vehicle below brings the score to ten.
    r.run.globals().puntajej[kMission] = 9;
    r.vehicle<autoparapasar>(1);
    r.run.step(3);
    EXPECT_EQ(r.run.globals().ganar, 1);
    EXPECT_EQ(r.run.globals().perder, 0);
}

TEST(Mission40Road, ACrashInTheStepOfTheTenthOvertakeRaisesOnlyOneFlag) {
    Road r;
    r.run.globals().puntajej[kMission] = 9;
    r.vehicle<autoparapasar>(1);
    r.vehicle<camionviene>(0, r.car->x);  // right on the car
    r.run.step(3);
    // Either outcome is accepted. The sum is 2 if both flags rise and 0 if neither does, and both
    // fail.
    EXPECT_EQ(r.run.globals().ganar + r.run.globals().perder, 1) << "both the win and the lose overlay";
}

struct Crash {
    const char* what;
    // The kind to create above the car, except for "solido", where nothing is created and the car
    // is left to slide off the road.
    std::string kind;
    bool off_road_sound;
};

class Mission40Crash : public ::testing::TestWithParam<Crash> {};

TEST_P(Mission40Crash, TouchingAnythingLoses) {
    const Crash& c = GetParam();
    Road r;
    // Drops the sounds started so far, so the count at the end covers this drive alone.
    r.run.game().sounds().take_started();
    if (c.kind == "solido") {
        // Sliding left, it reaches the kerb.
        r.run.steps_until(200, [&] { return r.run.globals().perder == 1; });
    } else {
        r.run.game().create(r.run.game().kinds().get(c.kind), r.car->x, r.car->y - 60);
        r.run.step(3);
    }
    EXPECT_EQ(r.run.globals().perder, 1) << c.what;
    EXPECT_EQ(r.run.globals().ganar, 0) << c.what;
    EXPECT_EQ(r.run.times_started("snd_muertej8"), c.off_road_sound ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Mission40, Mission40Crash,
                         ::testing::Values(Crash{"the roadside", "solido", true},
                                           Crash{"a car to overtake", "autoparapasar", false},
                                           Crash{"a truck to overtake", "camionpasar", false},
                                           Crash{"an oncoming car", "auto_viene", false},
                                           Crash{"an oncoming truck", "camionviene", false}));

TEST(Mission40Road, APressSwervesOnlyWhilePlayRunsAndTheRoadScrollsOnlyThen) {
    Road r(/*briefed=*/false);
    for (int i = 0; i < 120 && r.run.globals().tuto == 0; ++i) r.run.step();
    ASSERT_EQ(r.run.globals().tuto, 1);
    const double x = r.car->x;
    // Pressed but not yet released: the release is what closes the briefing, so these checks run
    // while it is still up.
    r.run.press(640, 360);
    r.run.step(5);
    EXPECT_NEAR(r.car->x, x, 1e-3) << "the car slid under the briefing";
    EXPECT_EQ(r.car->direccion, 0) << "the briefing's press swerved the car";
    EXPECT_EQ(r.run.game().backgrounds[0].vspeed, 0);
    r.run.release(640, 360);
    r.run.step(3);
    ASSERT_EQ(r.run.globals().algo, 0);
    EXPECT_EQ(r.run.game().backgrounds[0].vspeed, automio::kRoadScroll);
    EXPECT_EQ(r.run.game().backgrounds[1].vspeed, automio::kRoadScroll);
    const double before = r.car->x;
    r.run.step();
    EXPECT_NEAR(r.car->x, before - automio::kSideSpeed, 1e-3) << "it starts sliding left";
    r.run.tap(640, 360);
    r.run.step();
    // One step left and one step right cancel out. A turn that came a step late would leave the
    // car at before - 2 * kSideSpeed.
    EXPECT_NEAR(r.car->x, before, 1e-3) << "a press sends it right at once";
}

TEST(Mission40Road, EveryVehicleGoingTheCarsWayStartsAboveItAndThereAreTenToOvertake) {
    MissionRun run("room_juego40", 1);
    const eng::Instance* car = run.first("automio");
    ASSERT_NE(car, nullptr);
    int ahead = 0;
    for (const char* kind : {"autoparapasar", "camionpasar"})
        for (const eng::Instance* v : run.all(kind)) {
            // The screen's top is y 0, so a bottom edge below zero means the whole vehicle is
            // still out of sight.
            EXPECT_LT(v->bbox().b, 0) << kind << " at y " << v->y << " is on screen at the start";
            ++ahead;
        }
    // Ten overtakes win, so the scene's own vehicles must be enough to reach that.
    EXPECT_GE(ahead, 10);
    EXPECT_EQ(run.globals().puntajej[kMission], 0) << "counted under the briefing";
}

}  // namespace
