// The flying craft's propeller: it pushes up and forward and leaves a trail only while its motor
// runs and play runs, and its drone is silent behind an overlay yet keeps its rhythm.
#include "kit/propeller.h"

#include "engine/physics.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

struct test_plane : eng::Instance {
    int velocidadmotor = kit::kPropellerFirst;
    void create() override {
        eng::BodyDef def;
        def.shapes = {eng::Shape::box(40, 20)};
        def.mass = 1;
        def.linear_damping = 0;
        set_body(game().physics().make_body(*this, def));
        set_timer(kit::kPropellerTimer, kit::kPropellerFirst);
    }
    void timer(int index) override {
        if (index == kit::kPropellerTimer) kit::propeller_drone(*this, velocidadmotor);
    }
};

class KitPropeller : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<test_plane>("test_plane");
        g.physics().set_gravity(0, 0);
    }
};

TEST_F(KitPropeller, PushesUpAndForwardWithATrailOnlyWhileTheMotorAndPlayRun) {
    struct Case {
        const char* what;
        int avanzando;
        int receso;
        bool pushes;
    } cases[] = {{"motor on", 1, 0, true}, {"motor off", 0, 0, false}, {"motor on, paused", 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* plane = g.create<test_plane>(400, 300);
        gl().receso = c.receso;
        gl().algo = c.receso;
        const int puffs = g.count(g.kinds().get("rastroavion"));
        EXPECT_EQ(kit::propeller_push(*plane, c.avanzando), c.pushes);
        EXPECT_EQ(g.count(g.kinds().get("rastroavion")), puffs + (c.pushes ? 1 : 0));
        gl().receso = gl().algo = 0;
        g.step();
        if (c.pushes) {
            // 1 N·s on 1 kg is 1 m/s: a sixth of a unit a step at 0.1 m a unit, 45° above the nose.
            EXPECT_NEAR(plane->body().vx(), std::cos(M_PI / 4) / 6, 1e-3);
            EXPECT_NEAR(plane->body().vy(), -std::sin(M_PI / 4) / 6, 1e-3);
        } else {
            EXPECT_EQ(plane->body().vx(), 0);
            EXPECT_EQ(plane->body().vy(), 0);
        }
        plane->destroy();
    }
}

TEST_F(KitPropeller, TheDroneIsSilentWhileFrozenButKeepsItsRhythm) {
    auto* plane = g.create<test_plane>(400, 300);
    started("snd_heliceavionj11");
    gl().algo = 1;
    steps(kit::kPropellerFirst);
    EXPECT_EQ(started("snd_heliceavionj11"), 0) << "heard behind an overlay";
    EXPECT_EQ(plane->timer_left(kit::kPropellerTimer), kit::kPropellerFirst) << "the chop was not set again";
    gl().algo = 0;
    plane->velocidadmotor = kit::propeller_period(1);
    steps(kit::kPropellerFirst);
    EXPECT_EQ(started("snd_heliceavionj11"), 1);
    steps(2 * kit::kPropellerFast);
    EXPECT_EQ(started("snd_heliceavionj11"), 2) << "the motor's fast chop";
    EXPECT_EQ(kit::propeller_period(0), kit::kPropellerSlow);
}

}  // namespace
