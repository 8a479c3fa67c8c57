// Flyer: a bot that reads the skydivers' fall wins every seed, a player who never or carelessly
// touches loses, and the plane and the skydivers keep their rules at the edges of play.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "missions/mission04/avion1j11.h"
#include "missions/mission04/hombrecito_av.h"
#include "tests/missions/mission04_bot.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

using mission04bot::centre_y;
using mission04bot::FlyerBot;
using mission04bot::kWholeMission;

MissionRun& start(MissionRun& run) {
    run.dismiss_briefing();
    return run;
}

// The lookup goes by object name, so the cast holds only while that name belongs to this class.
// The reference points into this run's own plane: fetch it anew for each run, and don't use it
// once the plane is destroyed.
avion1j11& plane_of(MissionRun& run) {
    auto* p = static_cast<avion1j11*>(run.first("avion1j11"));
    EXPECT_NE(p, nullptr);
    return *p;
}

// Taking the started sounds uses them up, so a count covers what began since the previous take,
// and sounds of other names in that stretch are dropped with it. Tests call take_started() first
// to open a fresh stretch.
int count_started(MissionRun& run, const std::string& sound) {
    int n = 0;
    for (const std::string& s : run.game().sounds().take_started()) n += s == sound;
    return n;
}

}  // namespace

TEST(Mission4Play, BotRescuesAllTenOnEverySeed) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego4", seed);
        start(run);
        // Read after the briefing is dismissed, so the printed time covers play alone; dividing by
        // 60.0 turns steps into seconds.
        const int64_t began = run.game().steps();
        // Each seed gets a new bot, because its sightings and its idea of whether the finger is
        // down must not carry over from another run.
        run.play_until_end(kWholeMission, FlyerBot());
        EXPECT_EQ(run.globals().ganar, 1) << "seed " << seed << ": rescued " << run.globals().puntajej[4];
        EXPECT_EQ(run.globals().perder, 0) << "seed " << seed;
        EXPECT_EQ(run.globals().puntajeparcial, 10) << "seed " << seed;
        std::cout << "seed " << seed << ": won after " << (run.game().steps() - began) / 60.0 << " s\n";
    }
}

TEST(Mission4Play, PlaneLeftAloneFallsIntoTheSea) {
    MissionRun run("room_juego4", 1);
    start(run);
    // Throws away whatever sounded before the fall, so the splash counted below can only come from
    // this stretch.
    run.game().sounds().take_started();
    run.play_until_end(600, [](MissionRun&) {});
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.globals().ganar, 0);
    EXPECT_EQ(run.first("avion1j11"), nullptr) << "the plane goes under";
    EXPECT_EQ(count_started(run, "snd_splash"), 1);
    EXPECT_EQ(run.all("gotaagua_42").size(), size_t(avion1j11::kSplashDrops));
}

// Touches at random moments, as someone who has not read the briefing would give them, and a
// finger kept down from start to end: neither flies the plane to every skydiver.
TEST(Mission4Play, CarelessFlyingLoses) {
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego4", seed);
        start(run);
        // One seed drives both the scene and the touches, so a failing seed can be replayed
        // exactly.
        run.play_until_end(kWholeMission, mission04bot::random_touches(seed));
        EXPECT_EQ(run.globals().perder, 1) << "random touches, seed " << seed;
        EXPECT_EQ(run.globals().ganar, 0) << "random touches, seed " << seed;
    }
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego4", seed);
        start(run);
        // Pressed once before play starts; the empty player below never releases, so the finger
        // stays down for the whole run.
        run.press(640, 400);
        run.play_until_end(kWholeMission, [](MissionRun&) {});
        EXPECT_EQ(run.globals().perder, 1) << "held throughout, seed " << seed;
        EXPECT_EQ(run.globals().ganar, 0) << "held throughout, seed " << seed;
    }
}

TEST(Mission4Plane, ClimbsWhileHeldAndGlidesWhenReleased) {
    MissionRun run("room_juego4", 1);
    start(run);
    avion1j11& plane = plane_of(run);
    // Heights grow downwards on the screen, so a climb shows as a negative change in y.
    const double x0 = plane.x, y0 = plane.y;
    run.press(640, 400);
    run.step(60);
    EXPECT_GT(plane.x - x0, 100) << "the propeller pulls it forward";
    EXPECT_LT(plane.y - y0, -40) << "and up";
    EXPECT_GT(plane.angle, 5) << "nose up while it climbs";
    const double x1 = plane.x;
    run.release(640, 400);
    // The apex is the smallest y seen after release. If the plane never rises above the point of
    // release, apex_after stays 0.
    double apex = plane.y;
    int apex_after = 0;
    for (int i = 1; i <= 120; ++i) {
        run.step();
        if (plane.y < apex) apex = plane.y, apex_after = i;
    }
    EXPECT_EQ(plane.avanzando, 0);
    EXPECT_LT(apex_after, 70) << "released, it coasts up only a little before it arcs over";
    EXPECT_GT(plane.x - x1, 150) << "and glides on";
    // Sinking is measured from the apex, not from the point of release, so the short coast upwards
    // cannot hide it.
    EXPECT_GT(plane.y - apex, 20) << "sinking";
    EXPECT_LT(plane.y - apex, 200) << "without dropping like a stone";
    EXPECT_LT(plane.angle, 0) << "nose down while it sinks";
}

TEST(Mission4Plane, TrailFollowsOnlyWhilePushed) {
    MissionRun run("room_juego4", 1);
    start(run);
    run.press(640, 400);
    run.step(10);
    // Ten held steps give ten puffs only if none has faded yet, so this count also depends on a
    // puff outliving ten steps.
    EXPECT_EQ(run.all("rastroavion").size(), 10u) << "one puff a step behind the pushed plane";
    run.release(640, 400);
    run.step(40);
    EXPECT_TRUE(run.all("rastroavion").empty()) << "puffs fade and no new ones come while gliding";
}

TEST(Mission4Plane, WrapsOnlyAtTheRightEdge) {
    struct Case {
        const char* edge;
        double x, y;
        double expected_x;
    };
    // Only the right edge moves the plane: 1400 comes back as 120, one screen width of 1280 less.
    // The other three start outside the screen too and must keep their x.
    const Case cases[] = {
        {"right", 1400, 300, 1400 - 1280},
        {"left", -300, 300, -300},
        {"top", 640, -300, 640},
        {"bottom", 640, 900, 640},
    };
    for (const Case& c : cases) {
        MissionRun run("room_juego4", 1);
        start(run);
        avion1j11& plane = plane_of(run);
        plane.body().set_position(c.x, c.y);
        // With no speed of its own the plane can hardly move in one step, so a larger change in x
        // can only be the wrap. The wider tolerance on y leaves room for one step of falling.
        plane.body().set_velocity(0, 0);
        run.step();
        EXPECT_NEAR(plane.x, c.expected_x, 1) << c.edge;
        EXPECT_NEAR(plane.y, c.y, 2) << c.edge << ": the height is kept";
    }
}

// The plane that came round is really there: it meets what flies on the left of the screen.
TEST(Mission4Plane, AfterWrappingItRescuesOnTheLeft) {
    MissionRun run("room_juego4", 1);
    start(run);
    avion1j11& plane = plane_of(run);
    plane.body().set_position(1400, 300);
    plane.body().set_velocity(4, 0);
    run.step(3);
    // From 1400 the wrap lands at 120, and three steps of flight add little to that. If it did not
    // wrap, the rescue below would prove nothing, so the test stops here.
    ASSERT_LT(plane.x, 300);
    auto* diver = static_cast<hombrecito_av*>(run.all("hombrecito_av").back());
    // Set a little ahead of the plane and above it, at the plane's wrapped position, so a point
    // can be scored only if contact is tested where the plane now is.
    diver->body().set_position(plane.x + 40, plane.y - 40);
    run.step(3);
    EXPECT_EQ(run.globals().puntajej[4], 1);
}

TEST(Mission4Plane, CeilingBumpSoundsAtMostOnceASecond) {
    MissionRun run("room_juego4", 1);
    start(run);
    run.game().sounds().take_started();
    run.press(640, 400);
    std::vector<int64_t> bumps;
    // Stepping one at a time dates each sound to its own step; the loop ends early if the mission
    // does.
    for (int i = 0; i < 600 && !run.ended(); ++i) {
        run.step();
        if (count_started(run, "snd_caepelota") > 0) bumps.push_back(run.game().steps());
    }
    ASSERT_FALSE(bumps.empty()) << "a held plane climbs into the ceiling";
    for (size_t k = 1; k < bumps.size(); ++k) EXPECT_GE(bumps[k] - bumps[k - 1], 60);
}

// Whatever the freeze, the propeller's pushes wait for play, and lifting the finger during a
// pause stops them: resumed, the plane flies on as it was and glides.
TEST(Mission4Plane, FingerHeldThroughAPauseDoesNotFireThePlaneOff) {
    MissionRun run("room_juego4", 1);
    start(run);
    avion1j11& plane = plane_of(run);
    run.press(640, 400);
    run.step(30);
    // Speeds from just before the freeze; any push stored up during the 120 frozen steps would
    // show as a difference from them.
    const double vx = plane.body().vx(), vy = plane.body().vy();
    run.globals().receso = 1;
    run.step(120);
    EXPECT_NEAR(plane.body().vx(), vx, 0.01) << "no pushes piled up while frozen";
    EXPECT_NEAR(plane.body().vy(), vy, 0.01);
    run.release(640, 400);
    // This step runs while still frozen, so the release has to be noticed during the pause and not
    // on resuming.
    run.step();
    run.globals().receso = 0;
    run.step(2);
    EXPECT_EQ(plane.avanzando, 0) << "a finger lifted during the pause left the propeller idle";
    // Downward speed is positive, so with the propeller idle it must grow from this reading;
    // continued pushes would hold it down.
    const double resumed_vy = plane.body().vy();
    run.step(30);
    EXPECT_GT(plane.body().vy(), resumed_vy + 0.5) << "so the plane arcs over instead of climbing on its own";
}

TEST(Mission4Plane, PropellerIsSilentWhileFrozenAndResumesAtItsNextBeat) {
    MissionRun run("room_juego4", 1);
    start(run);
    run.globals().tuto = 1;
    // Two frozen steps go by before the sounds are cleared, so a beat from around the moment of
    // freezing is not counted against the silence.
    run.step(2);
    run.game().sounds().take_started();
    run.step(90);
    EXPECT_EQ(count_started(run, "snd_heliceavionj11"), 0) << "silent behind the briefing";
    run.globals().tuto = 0;
    int waited = 0;
    // Each check uses up the sounds so far, so the beat that ends this wait is not counted again
    // among the fast ones below.
    while (count_started(run, "snd_heliceavionj11") == 0 && waited < 30) {
        run.step();
        ++waited;
    }
    EXPECT_LE(waited, avion1j11::kMotorSlow + 1) << "the first beat after the freeze sounds";
    run.press(640, 400);
    run.step(60);
    const int fast = count_started(run, "snd_heliceavionj11");
    // The first beat after the press may still come at the slow interval, so up to kMotorSlow of
    // the 60 steps are written off before dividing the rest by the fast interval.
    EXPECT_GE(fast, (60 - avion1j11::kMotorSlow) / avion1j11::kMotorFast)
        << "the engine beats faster while pushing";
}

TEST(Mission4Skydivers, RescueCountsAndTheSeaLoses) {
    MissionRun run("room_juego4", 1);
    start(run);
    avion1j11& plane = plane_of(run);
    const size_t divers = run.all("hombrecito_av").size();
    auto* diver = static_cast<hombrecito_av*>(run.all("hombrecito_av").front());
    diver->body().set_position(plane.x, plane.y);
    run.game().sounds().take_started();
    run.step(2);
    EXPECT_EQ(run.globals().puntajej[4], 1);
    EXPECT_EQ(run.globals().puntajeparcial, 1);
    EXPECT_EQ(run.all("hombrecito_av").size(), divers - 1);
    EXPECT_EQ(count_started(run, "snd_yeah"), 1);

    // Fetched again because the first diver left the scene when he was rescued; the old pointer
    // must not be used from here on.
    auto* next = static_cast<hombrecito_av*>(run.all("hombrecito_av").front());
    const double sea_top = run.first("agua")->bbox().t;
    next->body().set_position(900, sea_top - 60);
    // Stops on the very step the loss is declared, so the splash and its drops are checked as they
    // appear.
    for (int i = 0; i < 30 && run.globals().perder == 0; ++i) run.step();
    EXPECT_EQ(run.globals().perder, 1);
    EXPECT_EQ(run.all("hombrecito_av").size(), divers - 2);
    EXPECT_EQ(count_started(run, "snd_splash"), 1);
    const auto drops = run.all("gotaagua_42");
    EXPECT_EQ(drops.size(), size_t(hombrecito_av::kSplashDrops));
    for (eng::Instance* d : drops) {
        const std::string name = d->sprite->name;
        EXPECT_TRUE(name == "spr_salpicadura1" || name == "spr_salpicadura2" || name == "spr_salpicadura3")
            << name;
    }
}

TEST(Mission4Skydivers, DriftDownSlowlySwayingEvenWhileFrozen) {
    MissionRun run("room_juego4", 3);
    start(run);
    plane_of(run).destroy();  // nothing ends the mission while he is watched
    eng::Instance* diver = run.all("hombrecito_av").front();
    const double y0 = diver->y;
    // These are the extremes of his tilt in degrees, not of his height.
    double lowest = 0, highest = 0;
    for (int i = 0; i < 240; ++i) {
        run.step();
        lowest = std::min(lowest, diver->angle);
        highest = std::max(highest, diver->angle);
    }
    EXPECT_LT(lowest, -24);
    EXPECT_GT(highest, 24);
    EXPECT_GE(lowest, -hombrecito_av::kSwayLimit - 1);
    EXPECT_LE(highest, hombrecito_av::kSwayLimit + 1);
    // Averaged over the 240 steps, so he must come down between 120 and 360 pixels in all.
    const double per_step = (diver->y - y0) / 240;
    EXPECT_GT(per_step, 0.5);
    EXPECT_LT(per_step, 1.5) << "a canopy holds him to a slow fall";

    run.globals().receso = 1;
    // Lets the freeze take hold before his place and tilt are noted.
    run.step(2);
    const double held_y = diver->y, angle = diver->angle;
    run.step(20);
    EXPECT_NEAR(diver->y, held_y, 0.01) << "frozen, he stays where he is";
    EXPECT_NE(diver->angle, angle) << "but keeps swaying";
}

TEST(Mission4Skydivers, StartWhereTheSceneSetsThemOrFiftyAside) {
    // Counts divers by shift in units of fifty, so the keys are -1, 0 and 1.
    std::map<int, int> shifts;
    for (uint64_t seed : missiontest::kBotSeeds) {
        MissionRun run("room_juego4", seed);
        for (eng::Instance* d : run.all("hombrecito_av")) {
            const double shift = d->x - d->xstart;
            // The shift must lie on a multiple of fifty: 30 would round to 50 and miss by 20. The
            // next check rules out larger multiples such as 100.
            EXPECT_NEAR(shift, std::round(shift / 50) * 50, 0.5) << "seed " << seed;
            EXPECT_LE(std::abs(shift), 50.5) << "seed " << seed;
            ++shifts[int(std::round(shift / 50))];
        }
    }
    // The number of different shifts, pooled over all seeds, since a single run need not show all
    // three.
    EXPECT_EQ(shifts.size(), 3u) << "left, right and where placed all occur";
}
