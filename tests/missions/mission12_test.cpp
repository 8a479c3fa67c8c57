// Racing: held, the car drives the way it faces; released, it stops dead and turns; a lap counts
// at the finish line only after all three checkpoints, in any order; five laps win within the
// minute; the motors and bumps sound as they should; a pause stores no push; cones come and go.
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission12/cono_19.h"
#include "missions/mission12/jugador1j7_new.h"
#include "tests/missions/mission12_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

// Closes the briefing so that the steps a test takes afterwards are steps of play, and hands back
// the same run it was given.
MissionRun& start(MissionRun& run) {
    run.dismiss_briefing();
    return run;
}

// The cast is unchecked: it relies on the object registered under this name being a
// jugador1j7_new, which opens up the flags and the body that eng::Instance does not offer.
jugador1j7_new& car_of(MissionRun& run) {
    auto* c = static_cast<jugador1j7_new*>(run.first("jugador1j7_new"));
    EXPECT_NE(c, nullptr);
    return *c;
}

// Taking the list also empties it, so a count covers only what started since the previous call,
// whatever sound that call asked for. Tests therefore call it once and ignore the result to
// discard earlier sounds.
int count_started(MissionRun& run, const std::string& sound) {
    int n = 0;
    for (const std::string& s : run.game().sounds().take_started()) n += s == sound;
    return n;
}

// Places on the track, in its lanes, clear of the finish line.
struct Spot {
    const char* name;
    double x, y;
};
// The spots sit on the middle line the bot steers by: x 1035 and 222 for the side lanes, y 98 and
// 560 for the top and bottom ones.
constexpr Spot kRight{"right", 1035, 300};
constexpr Spot kTop{"top", 640, 98};
constexpr Spot kLeft{"left", 222, 300};
constexpr Spot kBeforeLine{"before the line", 480, 560};
constexpr Spot kOnLine{"on the line", 560, 560};

// Cones are placed by chance, so a test that measures free driving removes them before it notes
// where the car is.
void clear_the_cones(MissionRun& run) {
    for (eng::Instance* cone : run.all("cono_19")) cone->destroy();
    run.step();
}

// The car jumps to the spot without crossing what lies between, so a route touches just the
// checkpoints it names. Zeroing the velocity keeps it from drifting off, and the two steps let the
// game notice it there.
void park(MissionRun& run, jugador1j7_new& car, const Spot& s) {
    car.body().set_position(s.x, s.y);
    car.body().set_velocity(0, 0);
    run.step(2);
}

}  // namespace

TEST(Mission12Car, WaitsOnTheGridThenDrivesWhileHeldAndStopsDeadAndTurnsWhenReleased) {
    MissionRun run("room_juego12", 1);
    start(run);
    jugador1j7_new& car = car_of(run);
    clear_the_cones(run);
    const double x0 = car.x, y0 = car.y;
    run.step(30);
    EXPECT_EQ(car.angle, 0) << "before the first hold it neither turns nor moves";
    EXPECT_EQ(car.x, x0);

    run.press(640, 400);
    run.step(40);
    EXPECT_GT(car.x, x0 + 150) << "it drives the way it faces, to the right";
    EXPECT_NEAR(car.y, y0, 0.5);
    EXPECT_NEAR(car.angle, 0, 1e-6) << "driving, it keeps its heading";

    run.release(640, 400);
    run.step();
    const double stopped_x = car.x;
    run.step(14);
    EXPECT_NEAR(car.x, stopped_x, 0.01) << "released, it stops dead";
    // The step before stopped_x was read and the 14 after it make 15 turns of 6 degrees, 90 in
    // all. The remainder drops whole turns, so 450 would also read as 90.
    EXPECT_NEAR(std::remainder(car.angle, 360), 90, 1e-4) << "and turns 6 degrees a step, counter-clockwise";

    run.press(640, 400);
    run.step(15);
    EXPECT_NEAR(car.x, stopped_x, 0.5);
    // y grows downwards on screen, so driving up makes it smaller.
    EXPECT_LT(car.y, y0 - 25) << "facing up now, it drives up";
}

// Top speed decides whether five laps fit the minute: a clean lap must take some seven seconds.
TEST(Mission12Car, TopSpeedIsAboutSevenUnitsAStep) {
    MissionRun run("room_juego12", 1);
    start(run);
    jugador1j7_new& car = car_of(run);
    clear_the_cones(run);
    run.press(640, 400);
    run.step(70);
    const double x = car.x;
    run.step();
    // The bot's line round the track is 2 * (813 + 462) = 2550 units, about 359 steps at 7.1. Four
    // quarter turns of 15 steps bring a lap to some 419 steps, or seven seconds at 60 steps a
    // second.
    EXPECT_NEAR(car.x - x, 7.1, 0.2);
}

TEST(Mission12Laps, FinishLineCountsOnlyAfterAllThreeCheckpointsInAnyOrder) {
    struct Case {
        const char* what;
        std::vector<Spot> route;
        // The score expected after one visit to the line. Zero also marks the cases that end
        // there, with no lap to follow up.
        double points;
    };
    const std::vector<Case> cases = {
        {"straight over the line", {}, 0},
        {"right and top only", {kRight, kTop}, 0},
        {"top and left only", {kTop, kLeft}, 0},
        {"right, top, left", {kRight, kTop, kLeft}, 2},
        {"backwards: left, top, right", {kLeft, kTop, kRight}, 2},
        {"a checkpoint twice", {kTop, kRight, kTop, kLeft}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run("room_juego12", 1);
        start(run);
        jugador1j7_new& car = car_of(run);
        for (const Spot& s : c.route) park(run, car, s);
        park(run, car, kBeforeLine);
        // Discards the sounds of the route, so the count below covers the line alone. A lap scores
        // 2 points but sounds once.
        count_started(run, "snd_recarga1j2");
        park(run, car, kOnLine);
        run.step(10);  // lingering on the line counts one lap, not one a step
        EXPECT_EQ(run.globals().puntajej[12], c.points);
        EXPECT_EQ(run.globals().puntajeparcial, c.points);
        EXPECT_EQ(count_started(run, "snd_recarga1j2"), c.points > 0 ? 1 : 0);
        if (c.points == 0) continue;
        EXPECT_EQ(car.listoderecha + car.listoarriba + car.listoizquierda, 0)
            << "a counted lap leaves the checkpoints to be won again";
        park(run, car, kBeforeLine);
        park(run, car, kOnLine);
        EXPECT_EQ(run.globals().puntajej[12], c.points) << "the next lap must go round again";
    }
}

// The checkpoints are lines across the side lanes: a car that hugs the infield must still pass
// them, or a lap a player plainly drove would never count.
TEST(Mission12Laps, ACarHuggingTheInfieldStillPassesEveryCheckpoint) {
    MissionRun run("room_juego12", 1);
    start(run);
    jugador1j7_new& car = car_of(run);
    eng::Rect infield{};
    for (eng::Instance* wall : run.all("pared")) {
        const eng::Rect b = wall->bbox();
        // Keeps the wall whose box lies wholly inside the 1280 by 720 view; walls that reach or
        // cross an edge of it are passed over. If none qualified, the box would stay empty and the
        // assertion below would stop the test.
        if (b.l > 0 && b.t > 0 && b.r < 1280 && b.b < 720) infield = b;
    }
    ASSERT_GT(infield.r, infield.l) << "the scene has an infield";
    struct Case {
        const char* lane;
        double drawing_angle;  // along the lane
        int jugador1j7_new::*checkpoint;
    };
    const Case cases[] = {{"right", 90, &jugador1j7_new::listoderecha},
                          {"top", 180, &jugador1j7_new::listoarriba},
                          {"left", 270, &jugador1j7_new::listoizquierda}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        // Cleared for each lane, so a flag won in the lane before cannot pass for this one.
        car.listoderecha = car.listoarriba = car.listoizquierda = 0;
        // The body's rotation runs opposite to the drawing angle: facing up the right lane is 90
        // as drawn and -90 for the body.
        car.body().set_rotation(-c.drawing_angle);
        const double half_w = (car.bbox().r - car.bbox().l) / 2, half_h = (car.bbox().b - car.bbox().t) / 2;
        const double mid_x = (infield.l + infield.r) / 2, mid_y = (infield.t + infield.b) / 2;
        // Half the car's width plus 0.5 beyond the infield's edge leaves a gap of half a unit, as
        // close as it can hug without touching.
        if (c.drawing_angle == 90) car.body().set_position(infield.r + half_w + 0.5, mid_y);
        if (c.drawing_angle == 180) car.body().set_position(mid_x, infield.t - half_h - 0.5);
        if (c.drawing_angle == 270) car.body().set_position(infield.l - half_w - 0.5, mid_y);
        run.step();
        EXPECT_EQ(car.*c.checkpoint, 1) << "at " << car.x << ", " << car.y;
    }
}

TEST(Mission12Laps, FifthLapWinsAndTheClockLosesAtAMinute) {
    {
        MissionRun run("room_juego12", 1);
        start(run);
        jugador1j7_new& car = car_of(run);
        for (int lap = 1; lap <= 5; ++lap) {
            for (const Spot& s : {kRight, kTop, kLeft, kBeforeLine, kOnLine}) park(run, car, s);
            EXPECT_EQ(run.globals().ganar, lap == 5 ? 1 : 0) << "after lap " << lap;
        }
    }
    {
        MissionRun run("room_juego12", 1);
        start(run);
        // Nobody touches the controls here, so the clock alone ends the run. It must last more
        // than 3540 steps, and the limit of 4200 leaves room for it to run out.
        EXPECT_GT(run.steps_until(70 * 60, [&] { return run.globals().perder == 1; }), 59 * 60);
        EXPECT_EQ(run.globals().perder, 1) << "the minute runs out";
        EXPECT_EQ(run.globals().ganar, 0);
    }
}

TEST(Mission12Play, BotDrivesFiveLapsWellWithinTheMinute) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        MissionRun run("room_juego12", seed);
        start(run);
        mission12bot::DrivingBot bot;
        int steps = 0;
        // A bot that never finishes leaves the loop at 3720 steps and fails the 3000-step limit
        // below.
        for (; steps < mission12bot::kRaceSteps && !run.ended(); ++steps) {
            // The bot acts before the step, so its press or release already counts in it.
            bot(run);
            run.step();
        }
        EXPECT_EQ(run.globals().ganar, 1);
        EXPECT_LT(steps, 50 * 60) << "a careful driver has time to spare for a bump or a missed turn";
        EXPECT_GT(steps, 25 * 60) << "but five laps are not a stroll";
    }
}

// Pauses come from the pause menu and the overlays; a finger held through one must not leave
// pushes behind that fire the car off when play resumes.
TEST(Mission12Car, AFingerHeldThroughAPauseStoresNoPush) {
    MissionRun run("room_juego12", 1);
    start(run);
    jugador1j7_new& car = car_of(run);
    run.press(640, 400);
    run.step(3);
    run.globals().receso = 1;
    run.step(120);
    run.globals().receso = 0;
    const double x = car.x;
    run.step(2);
    // The limit is 15 units, just above two steps at the top speed of about 7.1. Pushes stored
    // over the 120 frozen steps would carry the car well past it.
    EXPECT_LT(car.x - x, 2 * 7.5) << "it goes on at no more than its top speed";
}

TEST(Mission12Sound, MotorsFollowTheFingerAndFallSilentWhenFrozenOrSwitchedOff) {
    MissionRun run("room_juego12", 1);
    start(run);
    auto& sounds = run.game().sounds();
    run.step(2);
    EXPECT_TRUE(sounds.playing("snd_motorauto1")) << "idling on the grid";
    EXPECT_FALSE(sounds.playing("snd_motorauto2"));
    run.press(640, 400);
    run.step(2);
    EXPECT_TRUE(sounds.playing("snd_motorauto2")) << "revving while it drives";
    EXPECT_FALSE(sounds.playing("snd_motorauto1"));
    run.globals().receso = 1;
    run.step(2);
    EXPECT_FALSE(sounds.playing("snd_motorauto1"));
    EXPECT_FALSE(sounds.playing("snd_motorauto2")) << "silent while frozen";
    // Play is unfrozen before the sound goes off, so the silence checked next cannot be put down
    // to the pause.
    run.globals().receso = 0;
    run.globals().sonido = 0;
    run.release(640, 400);
    run.step(5);
    EXPECT_FALSE(sounds.playing("snd_motorauto1")) << "silent with the sound switched off";
    EXPECT_FALSE(sounds.playing("snd_motorauto2"));
}

TEST(Mission12Sound, BumpsSoundAtMostOnceInTwoSeconds) {
    MissionRun run("room_juego12", 1);
    start(run);
    jugador1j7_new& car = car_of(run);
    count_started(run, "snd_caepelota");
    // Facing the bottom wall from close by, held against it.
    car.body().set_rotation(90);
    car.body().set_position(800, 600);
    run.press(640, 400);
    run.step(60);
    EXPECT_EQ(count_started(run, "snd_caepelota"), 1) << "pressed against the wall, one bump";
    // The first bump came somewhere in the 60 steps before, so one quiet time later falls inside
    // this stretch and a second repeat falls beyond it.
    run.step(jugador1j7_new::kBumpQuiet);
    EXPECT_EQ(count_started(run, "snd_caepelota"), 1) << "and another once two seconds have passed";
}

TEST(Mission12Cones, SpotsPutACone_HalfTheTime_AtHalfSize_ThenGo) {
    int spots = 0, cones = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        MissionRun run("room_juego12", seed);
        // Spots and cones are both counted before any step is taken, since the spots are gone by
        // the end of the 70 steps below.
        spots += int(run.all("creadorconos_19").size());
        for (eng::Instance* cone : run.all("cono_19")) {
            ++cones;
            EXPECT_EQ(cone->xscale, cono_19::kScale);
            EXPECT_LT(cone->bbox().r - cone->bbox().l, 40) << "its body is the size it is drawn";
            EXPECT_EQ(cone->angle, std::round(cone->angle)) << "a whole angle";
        }
        run.step(70);
        EXPECT_TRUE(run.all("creadorconos_19").empty()) << "the spots are gone after a second";
    }
    // The bounds are wide because each spot is left to chance: with 40 spots over the eight seeds,
    // 11 to 29 cones would pass.
    EXPECT_GT(cones, spots / 4);
    EXPECT_LT(cones, spots * 3 / 4);
}
