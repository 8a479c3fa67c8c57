// Martians: the shot, the ships, the gunner's patrol and the stars behave as the mission says.
// The bot's wins and the careless player's loss on the clock are in the mission table test.
#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "engine/scene.h"
#include "missions/mission15/estrellasss.h"
#include "missions/mission15/limites_j15.h"
#include "missions/mission15/martian.h"
#include "missions/mission15/p1j4_2_new.h"
#include "missions/mission15/tirorojo.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

// Play running over an empty sky: the launchers are stopped and nothing flies, so a test puts up
// just what it looks at. The gunner still walks his track.
struct EmptySky {
    explicit EmptySky(uint64_t seed = 1) : run("room_juego15", seed) {
        run.dismiss_briefing();
        gunner = run.game().first<p1j4_2_new>();
        gunner->set_timer(0, 0);
        gunner->set_timer(1, 0);
        for (const char* kind : {"martian", "estrellasss", "tirorojo"})
            for (eng::Instance* i : run.all(kind)) i->destroy();
        run.step();
        run.times_started("");  // forget what was heard so far
    }
    martian& ship(double x, double y, const char* sprite, double speed) {
        auto* s = run.game().create<martian>(x, y);
        s->set_sprite(sprite);
        s->velocidad = speed;
        return *s;
    }
    size_t debris_dressed_as(const std::string& sprite) {
        size_t n = 0;
        for (eng::Instance* p : run.all("particulaclasica")) n += p->sprite->name == sprite;
        return n;
    }
    Globals& gl() { return run.globals(); }

    MissionRun run;
    p1j4_2_new* gunner = nullptr;
};

// A press fires one shot 50 above the gunner; it rises 18 a step, spinning 16 degrees a step, and
// is gone once above -20. A press while it rises fires nothing.
TEST(Mission15Martians, OneShotAtATimeRisesSpinningAndLeavesTheSky) {
    EmptySky sky;
    const double gx = sky.gunner->x, gy = sky.gunner->y;
    sky.run.tap(640, 360);
    sky.run.step();
    ASSERT_EQ(sky.run.all("tirorojo").size(), 1u);
    EXPECT_EQ(sky.run.times_started("snd_disparoj6"), 1);
    auto* shot = sky.run.game().first<tirorojo>();
    EXPECT_DOUBLE_EQ(shot->x, gx);
    EXPECT_NEAR(shot->y, gy - 50 - 18, 0.01) << "made in the touch phase, it rose in the same step";
    const double y1 = shot->y, turn1 = shot->body().rotation();

    sky.run.tap(640, 360);
    sky.run.step();
    EXPECT_EQ(sky.run.all("tirorojo").size(), 1u) << "a press while a shot rises does nothing";
    EXPECT_EQ(sky.run.times_started("snd_disparoj6"), 0);
    EXPECT_NEAR(shot->y, y1 - 18, 0.01);
    EXPECT_NEAR(shot->body().rotation() - turn1, 16, 0.01);

    const int left = sky.run.steps_until(60, [&] { return sky.run.all("tirorojo").empty(); });
    ASSERT_GT(left, 0);
    EXPECT_EQ(left, int((y1 - 18 - -20) / 18) + 1) << "gone in the first step it is above -20";
    sky.run.tap(640, 360);
    sky.run.step();
    EXPECT_EQ(sky.run.all("tirorojo").size(), 1u) << "once it is gone he may fire again";
}

// A hit scores by the ship's colour, never below 0, with the error sound on a red one even at 0;
// either way the shot and the ship go, in a burst of the ship's colour.
TEST(Mission15Martians, AHitScoresByTheShipsColourNeverBelowZero) {
    struct Case {
        const char* sprite;
        double before, after;
        const char* sound;
        const char* debris;
    };
    for (Case c : {Case{"spr_martian", 0, 0, "snd_error", "spr_part_roja"},
                   Case{"spr_martian", 3, 2, "snd_error", "spr_part_roja"},
                   Case{"spr_martian2", 0, 1, "snd_martiancorrecto", "spr_part_azul"},
                   Case{"spr_martian2", 4, 5, "snd_martiancorrecto", "spr_part_azul"}}) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.before));
        EmptySky sky;
        sky.gl().puntajej[15] = c.before;
        sky.ship(700, 288, c.sprite, 15);
        sky.run.game().create<tirorojo>(690, 330);
        sky.run.step(3);
        EXPECT_EQ(sky.gl().puntajej[15], c.after);
        EXPECT_TRUE(sky.run.all("martian").empty());
        EXPECT_TRUE(sky.run.all("tirorojo").empty());
        EXPECT_EQ(sky.run.times_started(c.sound), 1);
        EXPECT_EQ(sky.debris_dressed_as(c.debris), 20u);
        sky.run.step();
        EXPECT_EQ(sky.run.times_started("snd_enelblancoj2"), 0) << "one hit, heard once";
        EXPECT_EQ(sky.gl().puntajeparcial, c.after);
    }
}

// Both move by setting their places, 18 and up to 20 units a step; whatever the phase between
// them, a shot rising through the ships' lane meets a ship that crosses its column.
TEST(Mission15Martians, NoShipSlipsPastARisingShotBetweenTwoSteps) {
    EmptySky sky;
    int hits = 0, tries = 0;
    for (double shot_phase = 0; shot_phase < 18; shot_phase += 3) {
        for (double ship_phase = 0; ship_phase < 20; ship_phase += 4) {
            ++tries;
            sky.gl().puntajej[15] = 0;
            // Timed so that the ship's centre passes x = 640 as the shot's passes y = 288.
            sky.ship(640 + 20 * 10 + ship_phase, 288, "spr_martian2", 20);
            sky.run.game().create<tirorojo>(640, 288 + 18 * 10 + shot_phase);
            sky.run.step(25);
            hits += sky.gl().puntajej[15] == 1;
            for (const char* kind : {"martian", "tirorojo"})
                for (eng::Instance* i : sky.run.all(kind)) i->destroy();
        }
    }
    EXPECT_EQ(hits, tries);
}

// The gunner turns at each beacon on touching it, and also when his box only just meets the
// beacon's (distance 0), which counts while both beacons stand; while frozen he stands still.
TEST(Mission15Martians, TheGunnerTurnsAtTheBeaconsByTouchOrByDistanceZero) {
    struct Case {
        bool right;   // at the right beacon (walking right), or the left one
        bool frozen;  // frozen: only the distance rule can turn him (a paused world reports no touch)
    };
    for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.right ? "right" : "left") + (c.frozen ? ", at distance 0" : ", by touch"));
        EmptySky sky;
        p1j4_2_new& g = *sky.gunner;
        eng::Instance* beacon = c.right
                                    ? static_cast<eng::Instance*>(sky.run.game().first<limite_derecho_new>())
                                    : sky.run.game().first<limite_izquierdo_new>();
        if (c.frozen) {
            sky.gl().receso = 2;
            sky.run.step(2);
        }
        const eng::Rect b = beacon->bbox(), me = g.bbox();
        // Just short of the beacon by touch, exactly against it by distance.
        const double gap = c.frozen ? 0 : 2;
        const double x = c.right ? g.x + (b.l - me.r) - gap : g.x + (b.r - me.l) + gap;
        g.body().set_position(x, g.y);
        g.sentido = c.right ? 1 : 0;
        if (!c.frozen) {
            // With the other beacon gone, the distance rule is off and only the touch turns him.
            if (c.right)
                sky.run.game().first<limite_izquierdo_new>()->destroy();
            else
                sky.run.game().first<limite_derecho_new>()->destroy();
        }
        EXPECT_GT(g.distance_to(*beacon), c.frozen ? -1 : 0);
        sky.run.step(2);
        EXPECT_EQ(g.sentido, c.right ? 0 : 1);
        if (c.frozen) {
            EXPECT_DOUBLE_EQ(g.x, x);
        }
    }
}

// Under the briefing a press fires nothing and no ship or star is launched, but the launchers'
// timers keep running; from the first step of play he walks, faces his way, and they launch.
TEST(Mission15Martians, UnderTheBriefingNothingFliesButTheLaunchersKeepTime) {
    MissionRun run("room_juego15", 3);
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    ASSERT_EQ(run.globals().tuto, 1);
    auto* g = run.game().first<p1j4_2_new>();
    const double x = g->x;
    run.step(70);  // past both launchers' first firing
    run.press(640, 360);
    run.step();
    EXPECT_TRUE(run.all("tirorojo").empty());
    EXPECT_TRUE(run.all("martian").empty());
    EXPECT_TRUE(run.all("estrellasss").empty());
    EXPECT_GT(g->timer_left(0), 0) << "the ship launcher set itself again";
    EXPECT_GT(g->timer_left(1), 0) << "and so did the star launcher";
    EXPECT_EQ(g->x, x);
    run.release(640, 360);  // closes the briefing
    run.step(100);
    EXPECT_FALSE(run.all("martian").empty());
    EXPECT_FALSE(run.all("estrellasss").empty());
    EXPECT_TRUE(run.all("tirorojo").empty()) << "the release that closed the briefing fired nothing";
    EXPECT_NE(g->x, x);
    EXPECT_EQ(g->xscale, g->sentido == 1 ? 1 : -1);
}

// Ships come in at (1300, 288) 10 to 90 steps apart, red or blue, at 15 to 20 a step, and go past
// x -60; stars come in at x 1400, somewhere in the upper 600, small, turning, and go past x -50.
TEST(Mission15Martians, ShipsAndStarsComeInFromTheRightAndGoAtTheLeft) {
    MissionRun run("room_juego15", 5);
    run.dismiss_briefing();
    std::vector<int64_t> launches;
    int red = 0, blue = 0, seen = 0;
    int last_id = 0;
    for (int i = 0; i < 1200; ++i) {
        run.step();
        for (martian* s : run.game().all<martian>()) {
            if (s->id() <= last_id) continue;
            last_id = s->id();
            launches.push_back(run.game().steps());
            EXPECT_NEAR(s->y, 288, 0.01);
            EXPECT_GE(s->velocidad, 15);
            EXPECT_LT(s->velocidad, 20);
            (s->red() ? red : blue) += 1;
            EXPECT_NEAR(s->x, 1300 - s->velocidad, 0.01) << "it moved in its first step";
        }
        for (estrellasss* star : run.game().all<estrellasss>()) {
            if (star->x < 1400 - 5 * 2) continue;
            ++seen;
            EXPECT_GE(star->y, 0);
            EXPECT_LT(star->y, 600);
            EXPECT_GE(star->xscale, 0.05);
            EXPECT_LT(star->xscale, 0.3);
            EXPECT_EQ(star->yscale, star->xscale);
        }
        for (martian* s : run.game().all<martian>()) EXPECT_GE(s->x, -60 - 20);
        for (estrellasss* star : run.game().all<estrellasss>()) EXPECT_GE(star->x, -50 - 5);
    }
    ASSERT_GT(launches.size(), 10u);
    for (size_t k = 1; k < launches.size(); ++k) {
        EXPECT_GE(launches[k] - launches[k - 1], 10);
        EXPECT_LE(launches[k] - launches[k - 1], 90);
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    EXPECT_GT(seen, 0);
}

// A star that drifts off the left edge is gone for good here; in mission 57's scene another comes
// in at x 1350 at its height, so that star field never runs out.
TEST(Mission15Martians, AStarThatGoesIsReplacedOnlyInMission57) {
    for (const char* scene : {"room_juego15", "room_juego57"}) {
        SCOPED_TRACE(scene);
        MissionRun run("room_juego15", 1);
        eng::Game& g = run.game();
        if (!g.scenes().find(scene)) g.scenes().add({scene, "", nullptr});
        g.change_scene_now(scene);
        for (eng::Instance* i : run.all("estrellasss")) i->destroy();
        if (auto* gunner = g.first<p1j4_2_new>()) gunner->set_timer(1, 0);
        auto* star = g.create<estrellasss>(-49, 123);
        star->velocidad = 2;
        run.step();
        const std::vector<eng::Instance*> stars = run.all("estrellasss");
        if (std::string(scene) == "room_juego15") {
            EXPECT_TRUE(stars.empty());
        } else {
            ASSERT_EQ(stars.size(), 1u);
            EXPECT_EQ(stars[0]->y, 123);
            EXPECT_LE(stars[0]->x, 1350);
            EXPECT_GT(stars[0]->x, 1350 - 5);
        }
    }
}

// While frozen a ship stands still with its lights stopped; the stars drift on.
TEST(Mission15Martians, AFrozenSkyHoldsTheShipsButNotTheStars) {
    EmptySky sky;
    martian& s = sky.ship(900, 288, "spr_martian2", 17);
    auto* star = sky.run.game().create<estrellasss>(900, 100);
    sky.gl().receso = 2;
    sky.run.step(2);
    const double sx = s.x, tx = star->x, ta = star->angle;
    sky.run.step(10);
    EXPECT_EQ(s.x, sx);
    EXPECT_EQ(s.anim_speed, 0);
    EXPECT_NEAR(star->x, tx - 10 * star->velocidad, 1e-6);
    EXPECT_NEAR(star->angle, ta + 20, 1e-6);
    sky.gl().receso = 0;
    sky.run.step(3);
    EXPECT_LT(s.x, sx);
    EXPECT_GE(s.anim_speed, 0.21);
    EXPECT_LE(s.anim_speed, 0.23);
}

// The tenth blue ship wins, and the lamps show the score.
TEST(Mission15Martians, TheTenthBlueShipWins) {
    EmptySky sky;
    sky.gl().puntajej[15] = 9;
    sky.run.step();
    EXPECT_EQ(sky.gl().puntajeparcial, 9);
    sky.ship(700, 288, "spr_martian2", 15);
    sky.run.game().create<tirorojo>(690, 330);
    sky.run.step(3);
    EXPECT_EQ(sky.gl().puntajej[15], 10);
    EXPECT_EQ(sky.gl().puntajeparcial, 10);
    EXPECT_EQ(sky.gl().ganar, 1);
    EXPECT_EQ(sky.gl().perder, 0);
}

}  // namespace
