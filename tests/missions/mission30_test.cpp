// Archer: balloons are hung above the sky, also under the briefing; the bow draws, swings and
// shoots; an arrow pops a balloon only once it is on screen, and goes once faded or fallen away.
// The bot's wins and the careless player's loss on the clock are in the mission table test.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission30/arquero1_new.h"
#include "missions/mission30/flecharoja_new.h"
#include "missions/mission30/globorojo.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

constexpr const char* kScene = "room_juego30";

// Play running under an empty sky: no balloon is hung unless a test hangs it.
struct EmptySky {
    explicit EmptySky(uint64_t seed = 1) : run(kScene, seed) {
        run.dismiss_briefing();
        archer = run.game().first<arquero1_new>();
        archer->set_timer(0, 0);
        for (const char* kind : {"globorojo", "flecharoja_new"})
            for (eng::Instance* i : run.all(kind)) i->destroy();
        run.step();
        run.times_started("");  // forget what was heard so far
    }
    globorojo& balloon(double x, double y, int colour) {
        auto* b = run.game().create<globorojo>(x, y);
        b->frame = colour;
        return *b;
    }
    size_t debris_dressed_as(const std::string& sprite) {
        size_t n = 0;
        for (eng::Instance* p : run.all("particulasfondo")) n += p->sprite->name == sprite;
        return n;
    }
    double& score() { return run.globals().puntajej[30]; }

    MissionRun run;
    arquero1_new* archer = nullptr;
};

// Under the briefing the bow stands still, but the archer keeps hanging balloons: each where no
// other hangs, in a row above the sky that waits there until play starts.
TEST(Mission30Archer, UnderTheBriefingBalloonsAreHungSideBySideAndWait) {
    MissionRun run(kScene, 2);
    for (int i = 0; i < 120 && run.globals().tuto == 0; ++i) run.step();
    ASSERT_EQ(run.globals().tuto, 1);
    run.step(900);
    const std::vector<eng::Instance*> row = run.all("globorojo");
    ASSERT_GE(row.size(), 5u);
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_DOUBLE_EQ(row[i]->y, -30) << "it waits where it was hung";
        EXPECT_GE(row[i]->x, 300);
        EXPECT_LT(row[i]->x, 980);
        for (size_t j = i + 1; j < row.size(); ++j)
            EXPECT_EQ(eng::box_distance(row[i]->bbox(), row[j]->bbox()) > 0, true) << "two balloons overlap";
    }
    EXPECT_EQ(run.game().first<arquero1_new>()->rotacionarco, 0);
    EXPECT_GT(run.game().first<arquero1_new>()->timer_left(0), 0);

    run.tap(640, 360);  // closes the briefing
    run.step();
    EXPECT_TRUE(run.all("flecharoja_new").empty()) << "the tap that closed the briefing shot nothing";
    run.step(60);
    for (eng::Instance* b : run.all("globorojo")) EXPECT_GT(b->y, -30) << "once play runs they sink";
    EXPECT_GT(run.game().first<arquero1_new>()->rotacionarco, 0);
}

// A balloon still above y 5 is not popped by an arrow through it; one on screen pops for a
// point, in twenty pieces of its own colour, with a bang.
TEST(Mission30Archer, AnArrowPopsABalloonOnlyOnceItIsOnScreen) {
    struct Case {
        double y;
        int colour;
        bool pops;
        const char* pieces;
    };
    for (const Case c : {Case{-20, 0, false, "spr_part_amarilla"}, Case{3, 1, false, "spr_part_verdeclaro"},
                         Case{40, 1, true, "spr_part_verdeclaro"}, Case{400, 2, true, "spr_part_violeta"},
                         Case{560, 0, true, "spr_part_amarilla"}}) {
        SCOPED_TRACE("a balloon at y " + std::to_string(c.y));
        EmptySky sky;
        sky.balloon(640, c.y, c.colour);
        sky.run.game().create<flecharoja_new>(640, c.y);
        sky.run.step();
        EXPECT_EQ(sky.score(), c.pops ? 1 : 0);
        EXPECT_EQ(sky.run.all("globorojo").empty(), c.pops);
        EXPECT_EQ(sky.run.times_started("sndglobopum"), c.pops ? 1 : 0);
        EXPECT_EQ(sky.debris_dressed_as(c.pieces), c.pops ? size_t(globorojo::kPieces) : 0u);
        sky.run.step();
        EXPECT_EQ(sky.run.globals().puntajeparcial, sky.score());
    }
}

// One arrow flies on through a popped balloon and pops the next one on its way.
TEST(Mission30Archer, OneArrowPopsEveryBalloonOnItsPath) {
    EmptySky sky;
    for (double x : {500.0, 640.0, 780.0}) sky.balloon(x, 300, 0);
    auto* arrow = sky.run.game().create<flecharoja_new>(380, 300);
    arrow->body().set_velocity(20, 0);
    const int id = arrow->id();
    sky.run.step(40);
    EXPECT_EQ(sky.score(), 3);
    EXPECT_NE(sky.run.game().find_id(id), nullptr);
}

// A tap shoots an undrawn arrow that drops from the bow; a long hold draws the bow through its
// frames to a full draw, with the stretch sound once, and the arrow flies off along the bow.
TEST(Mission30Archer, ATapDropsAnArrowFromTheBowAndAFullDrawShootsItAlongTheBow) {
    struct Case {
        int held;        // steps held before the release; 0 is a tap
        double speed;    // units per step it leaves at
        int frame_seen;  // the bow's frame just before the release
    };
    for (const Case c : {Case{0, 0, 0}, Case{10, 0.4 * 18.02, 1}, Case{40, 18.02, 3}}) {
        SCOPED_TRACE(std::to_string(c.held) + " held steps");
        EmptySky sky;
        arquero1_new& a = *sky.archer;
        if (c.held == 0) {
            sky.run.tap(640, 360);
        } else {
            sky.run.press(640, 360);
            sky.run.step(c.held);
            EXPECT_EQ(a.subim, c.frame_seen);
            EXPECT_EQ(a.fuerza, std::min(100, 4 * c.held));
            sky.run.release(640, 360);
        }
        const double angle = a.rotacionarco;
        sky.run.step();
        EXPECT_EQ(sky.run.times_started("snd_estirar"), 1);
        EXPECT_EQ(sky.run.times_started("snd_flecha"), 0) << "heard in the step it was shot";
        ASSERT_EQ(sky.run.all("flecharoja_new").size(), 1u);
        auto* arrow = sky.run.game().first<flecharoja_new>();
        EXPECT_EQ(arrow->dibujarme, 0) << "not drawn in its first step";
        EXPECT_EQ(a.fuerza, 0);
        EXPECT_EQ(a.subim, 0);
        const double dx = arrow->x - (a.x + 73 * std::cos(eng::deg2rad(angle)));
        const double dy = arrow->y - (a.y - 73 * std::sin(eng::deg2rad(angle)));
        EXPECT_NEAR(std::hypot(dx, dy), c.speed, 0.05) << "it left the bow's nock at its speed";
        sky.run.step();
        EXPECT_EQ(arrow->dibujarme, 1);
        if (c.held == 0) {
            sky.run.step(60);
            EXPECT_GT(arrow->y, a.y) << "an undrawn arrow drops below the bow";
            EXPECT_NEAR(arrow->x, a.x + 73 * std::cos(eng::deg2rad(angle)), 0.5);
        }
    }
}

// An arrow starts to fade 300 steps after its shot and is gone once faded; wherever it flies out
// of the scene, it goes only once it has fallen below 1300.
TEST(Mission30Archer, AnArrowGoesOnceFadedOrFallenBelowTheScene) {
    EmptySky sky;
    eng::Game& g = sky.run.game();
    // By id: a removed instance is freed at the end of its step.
    const int high = g.create<flecharoja_new>(640, -2000)->id();  // above the sky, falling back
    const int right = g.create<flecharoja_new>(1500, 300)->id();
    const int below = g.create<flecharoja_new>(640, 1320)->id();
    auto there = [&](int id) { return g.find_id(id) != nullptr; };
    sky.run.step();
    EXPECT_FALSE(there(below)) << "out of the scene and below 1300";
    EXPECT_TRUE(there(right)) << "out of the scene to the right, but not yet below 1300";
    sky.run.step(299);
    ASSERT_TRUE(there(high));
    const auto* fading = static_cast<flecharoja_new*>(g.find_id(high));
    EXPECT_EQ(fading->destruirme, 1);
    EXPECT_DOUBLE_EQ(fading->alpha, 1 - 0.02);
    const int faded = sky.run.steps_until(60, [&] { return !there(high); });
    EXPECT_EQ(faded, 49) << "gone in the step its opacity reaches 0";
    EXPECT_FALSE(there(right)) << "it fell below 1300 first";
}

// The tenth balloon wins; the score shows on the lamps.
TEST(Mission30Archer, TheTenthBalloonWins) {
    EmptySky sky;
    sky.score() = 9;
    sky.balloon(640, 300, 2);
    sky.run.game().create<flecharoja_new>(640, 300);
    sky.run.step();
    EXPECT_EQ(sky.score(), 10);
    EXPECT_EQ(sky.run.globals().ganar, 0) << "the archer sees the score in his next step";
    sky.run.step();
    EXPECT_EQ(sky.run.globals().ganar, 1);
    EXPECT_EQ(sky.run.globals().perder, 0);
    EXPECT_EQ(sky.run.globals().puntajeparcial, 10);
}

}  // namespace
