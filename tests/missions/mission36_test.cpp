// Sword: the arrow, the throw, the sword's flight through monsters and at the pillars, and the
// monster that gets past. The bot's wins and the careless player's loss are in the mission table.
#include <cmath>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/sprites.h"
#include "missions/mission36/enemigo36.h"
#include "missions/mission36/espada1j4.h"
#include "missions/mission36/p1j4_2.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Play running on an empty field: the placed monsters are gone, so a test puts down just what it
// looks at. The swordsman still runs between his pillars.
struct EmptyField {
    EmptyField() : run("room_juego36", 1) {
        run.dismiss_briefing();
        for (eng::Instance* m : run.all("enemigo36")) m->destroy();
        man = run.game().first<p1j4_2>();
        run.step();
        run.times_started("");  // forget what was heard so far
    }
    enemigo36& monster(double x, double y = 545) { return *run.game().create<enemigo36>(x, y); }
    espada1j4* sword() { return run.game().first<espada1j4>(); }
    // Puts him at x running right with the arrow at `aim`; the next press throws along it.
    void stand(double x, double aim) {
        man->body().set_position(x, man->y);
        man->sentido = 1;
        man->rotacion = aim;
    }
    Globals& gl() { return run.globals(); }

    MissionRun run;
    p1j4_2* man = nullptr;
};

// The arrow turns 6 degrees in every step of play, whether or not a frame is drawn (headless
// runs draw nothing here), and stands still while play is frozen, as he does.
TEST(Mission36Sword, TheArrowTurnsWithTheStepsOfPlayOnly) {
    EmptyField f;
    const double aim = f.man->rotacion, x = f.man->x;
    f.run.step(10);
    EXPECT_NEAR(std::remainder(f.man->rotacion - (aim + 60), 360), 0, 1e-9);
    EXPECT_NEAR(std::abs(f.man->x - x), 80, 1e-3) << "he ran a stride in each of those steps";
    f.gl().receso = 1;
    f.run.step(2);
    const double frozen = f.man->rotacion, frozen_x = f.man->x;
    f.run.step(30);
    EXPECT_EQ(f.man->rotacion, frozen);
    EXPECT_EQ(f.man->x, frozen_x);
    EXPECT_EQ(f.man->anim_speed, 0);
}

// A press throws the sword from his chest along the arrow at 15 units a step, spinning; he is
// empty-handed, a press meanwhile throws nothing, and 60 steps later he holds a new sword. Leaving
// his hand, the sword neither slows nor pushes him.
TEST(Mission36Sword, APressThrowsAlongTheArrowAndANewSwordComesAfterASecond) {
    for (double aim : {0.0, 60.0, 135.0, 250.0}) {
        SCOPED_TRACE("aim " + std::to_string(aim));
        EmptyField f;
        f.stand(600, aim);
        f.run.tap(640, 360);
        f.run.step();
        espada1j4* s = f.sword();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(f.run.times_started("snd_head_shot"), 1);
        EXPECT_EQ(f.man->sprite->name, p1j4_2::kEmptyHanded);
        const double r = aim * kPi / 180, g = 40.0 / 360;
        EXPECT_NEAR(s->body().vx(), 15 * std::cos(r), 1e-3);
        EXPECT_NEAR(s->body().vy(), -15 * std::sin(r) + g, 1e-3);
        EXPECT_GT(s->body().angular_velocity(), 20) << "it spins forward, clockwise";
        EXPECT_NEAR(f.man->x, 608, 1e-3) << "the sword left him where he ran";

        f.run.tap(640, 360);
        f.run.step();
        EXPECT_EQ(f.run.all("espada1j4").size(), 1u) << "no second throw";
        f.run.step(58);
        EXPECT_EQ(f.man->sprite->name, p1j4_2::kEmptyHanded);
        f.run.step();
        EXPECT_EQ(f.man->sprite->name, p1j4_2::kArmed) << "a new sword 60 steps after the throw";
    }
}

// One sword kills every monster on its way and flies on: each kill scores 2, leaves smoke and is
// heard once.
TEST(Mission36Sword, OneSwordKillsSeveralMonstersOnItsWay) {
    EmptyField f;
    f.stand(300, 0);
    f.monster(560, f.man->y);
    f.monster(720, f.man->y);
    f.run.tap(640, 360);
    const int steps = f.run.steps_until(60, [&] { return f.run.all("enemigo36").empty(); });
    ASSERT_GT(steps, 0) << "the sword missed a monster in its path";
    EXPECT_EQ(f.gl().puntajej[36], 4);
    EXPECT_EQ(f.run.times_started("snd_enelblancoj2"), 2);
    EXPECT_EQ(f.run.all("humo_mesa").size(), 2u);
    ASSERT_NE(f.sword(), nullptr) << "the sword flies on";
    EXPECT_NEAR(f.sword()->body().vx(), 15, 1e-3) << "undeflected by the monsters";
    f.run.step();
    EXPECT_EQ(f.gl().puntajeparcial, 4);
}

// Monsters walk through the swordsman and the pillars at 3 units a step; one that passes x = -30
// loses, even while a sword is in the air, and it is heard.
TEST(Mission36Sword, AMonsterThatGetsPastLosesEvenWithASwordInTheAir) {
    EmptyField f;
    f.stand(300, 90);
    f.run.tap(640, 360);  // straight up: it will still be in the air
    enemigo36& m = f.monster(400);
    f.run.step();
    const double x = m.x;
    f.run.step(10);
    EXPECT_NEAR(m.x, x - 30, 1e-3) << "the swordsman did not hold it up";
    const int steps = f.run.steps_until(200, [&] { return f.gl().perder == 1; });
    ASSERT_GT(steps, 0);
    EXPECT_NE(f.sword(), nullptr);
    EXPECT_EQ(f.run.times_started("snd_error"), 1);
    EXPECT_TRUE(f.run.all("enemigo36").empty());
    EXPECT_EQ(f.gl().ganar, 0);
}

// The sword is gone at a pillar, even lobbed high above the screen over its top, and once it has
// fallen out below; above the screen it is still on its way.
TEST(Mission36Sword, TheSwordEndsAtAPillarOrBelowTheField) {
    struct Case {
        const char* what;
        double x, y, vx, vy;
        int steps;
        bool gone;
    };
    for (Case c : {Case{"into the right pillar", 1100, 400, 15, 0, 10, true},
                   Case{"into the left pillar", 200, 400, -15, 0, 10, true},
                   Case{"over the right pillar, high above the screen", 1100, -900, 15, 0, 10, true},
                   Case{"high above the field", 640, -900, 0, -2, 30, false},
                   Case{"fallen out below", 640, 1100, 0, 8, 20, true}}) {
        SCOPED_TRACE(c.what);
        EmptyField f;
        espada1j4* s = f.run.game().create<espada1j4>(c.x, c.y);
        s->body().set_velocity(c.vx, c.vy);
        f.run.step(c.steps);
        EXPECT_EQ(f.run.all("espada1j4").empty(), c.gone);
    }
}

// He turns at each pillar and keeps running between them.
TEST(Mission36Sword, HeRunsToAndFroBetweenThePillars) {
    EmptyField f;
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 400; ++i) {
        f.run.step();
        lo = std::min(lo, f.man->x);
        hi = std::max(hi, f.man->x);
    }
    EXPECT_GT(lo, 94 - 8);
    EXPECT_LT(hi, 1182 + 8);
    EXPECT_LT(lo, 130) << "he reached the left pillar";
    EXPECT_GT(hi, 1140) << "he reached the right pillar";
}

}  // namespace
