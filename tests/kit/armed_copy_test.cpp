// A thrown weapon's invisible copy: none while the weapon is still close to its thrower, then one
// that rides on it without shoving it and goes when its own weapon goes, whatever other weapons
// are still about.
#include "kit/armed_copy.h"

#include "engine/physics.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

struct thrower : eng::Instance {
    void create() override {
        set_sprite("spr_reloj");
        eng::BodyDef def;
        def.type = eng::BodyDef::Type::Static;
        set_body(game().physics().make_body(*this, def));
    }
};
struct copy : kit::armed_copy {};
// Flies flat and steady, so anything that shoves it shows in its speed.
struct weapon : eng::Instance {
    int cree = 0, copy_id = 0;
    void create() override {
        set_sprite("spr_reloj");
        eng::BodyDef def;
        def.shapes = {eng::Shape::circle(0)};
        def.gravity_scale = 0;
        def.linear_damping = 0;
        def.fixed_rotation = true;
        set_body(game().physics().make_body(*this, def));
    }
    void step() override { kit::arm_when_clear<copy>(*this, game().first<thrower>(), cree, copy_id); }
    void removal() override { kit::drop_copy(game(), copy_id); }
};

class ArmedCopy : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<thrower>("thrower");
        g.kinds().add<copy>("copy", {.sprite = "spr_reloj"});
        g.kinds().add<weapon>("weapon");
        g.create<thrower>(200, 300);
    }
};

TEST_F(ArmedCopy, ItArmsOnceClearOfTheThrowerAndRidesOnTheWeaponWithoutShovingIt) {
    auto* w = g.create<weapon>(200, 300);
    w->body().set_velocity(4, 0);
    const eng::Instance& him = *g.first<thrower>();
    while (w->distance_to(him) <= kit::armed_copy::kArmedBeyond) {
        EXPECT_TRUE(g.all<copy>().empty()) << "gap " << w->distance_to(him);
        g.step();
    }
    g.step();
    ASSERT_EQ(g.all<copy>().size(), 1u);
    EXPECT_EQ(w->cree, 1);
    const copy& c = *g.all<copy>()[0];
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(c.weapon_id(), w->id());
    for (int i = 0; i < 20; ++i) {
        g.step();
        EXPECT_NEAR(c.x, w->x, 0.05);  // the solver works in single precision
        EXPECT_NEAR(c.y, w->y, 0.05);
        EXPECT_NEAR(w->body().vx(), 4, 1e-6) << "the copy never shoves its weapon";
        EXPECT_NEAR(w->body().vy(), 0, 1e-6);
    }
    EXPECT_EQ(g.all<copy>().size(), 1u) << "one copy only";
}

TEST_F(ArmedCopy, ACopyGoesWithItsOwnWeaponWhileOthersFlyOn) {
    auto* first = g.create<weapon>(600, 300);
    auto* second = g.create<weapon>(900, 300);
    g.step();
    ASSERT_EQ(g.all<copy>().size(), 2u);
    const int second_copy = second->copy_id;
    first->destroy();
    ASSERT_EQ(g.all<copy>().size(), 1u) << "gone in the same step as its weapon";
    EXPECT_EQ(g.all<copy>()[0]->id(), second_copy);
    // A weapon that goes without dropping its copy still takes it along, at the copy's next step.
    second->copy_id = 0;
    second->destroy();
    ASSERT_EQ(g.all<copy>().size(), 1u);
    g.step();
    EXPECT_TRUE(g.all<copy>().empty());
}

}  // namespace
