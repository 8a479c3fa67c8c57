// A load on a rope below a craft: it hangs one rope length down, stays under the craft instead of
// being flung off it, and follows the craft when it flies.
#include "kit/rope_load.h"

#include <cmath>

#include "engine/physics.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Boxes of 40 by 40: bigger than half the rope, so a load made on top of its craft would overlap it.
struct test_craft : eng::Instance {
    void create() override {
        eng::BodyDef def;
        def.shapes = {eng::Shape::box(40, 40)};
        def.type = eng::BodyDef::Type::Kinematic;  // it flies as the test says, whatever hangs on it
        set_body(game().physics().make_body(*this, def));
    }
};
struct test_load : eng::Instance {
    void create() override {
        eng::BodyDef def;
        def.shapes = {eng::Shape::box(40, 40)};
        set_body(game().physics().make_body(*this, def));
    }
};

class KitRope : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<test_craft>("test_craft");
        g.kinds().add<test_load>("test_load");
    }
};

TEST_F(KitRope, TheLoadHangsOneRopeBelowAndFollowsTheCraft) {
    g.physics().set_gravity(0, 10);
    auto* craft = g.create<test_craft>(400, 200);
    test_load& load = kit::hang_on_rope<test_load>(*craft);
    EXPECT_DOUBLE_EQ(load.x, 400);
    EXPECT_DOUBLE_EQ(load.y, 200 + kit::kRopeLength);

    steps(60);
    EXPECT_NEAR(load.x, 400, 0.5) << "the two were thrown apart";
    EXPECT_NEAR(load.y - craft->y, kit::kRopeLength, 1);

    // Flown off to the right, the craft drags its load along at the rope's length at most.
    craft->body().set_velocity(6, 0);
    for (int i = 0; i < 90; ++i) {
        craft->body().set_velocity(6, 0);
        g.step();
        ASSERT_LE(std::hypot(load.x - craft->x, load.y - craft->y), kit::kRopeLength + 1) << "step " << i;
    }
    EXPECT_GT(load.x, 400 + 6 * 90 - 2 * kit::kRopeLength);
}

}  // namespace
