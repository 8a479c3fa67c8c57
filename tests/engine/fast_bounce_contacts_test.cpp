// A body fast enough that a step is split into sub-steps can meet another and leave it again within
// one step; the game must still hear of that touch.
#include <vector>

#include "engine/instance.h"
#include "engine/physics.h"
#include "test_game.h"

using eng::BodyDef;
using eng::Instance;
using eng::Shape;

namespace {

// Each side of a touch gets its own call, so the wall and the ball keep separate counts.
struct Toucher : Instance {
    int contacts = 0;
    void contact(Instance&) override { ++contacts; }
};

class FastBounceTest : public enginetest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g.kinds().add<Toucher>("toucher");
        start_empty();
        g.physics().set_gravity(0, 0);
    }
    Toucher* add(double x, double y, BodyDef d) {
        auto* t = g.create<Toucher>(x, y);
        t->set_body(g.physics().make_body(*t, d));
        return t;
    }
};

TEST_F(FastBounceTest, ABounceWithinOneStepIsHeardAtEverySpeed) {
    // The solver moves a body at most 20 units in a step, so the speeds from 25 up need sub-steps
    // while those up to 19 do not.
    for (double speed : {5.0, 15.0, 19.0, 25.0, 40.0, 60.0}) {
        SCOPED_TRACE(speed);
        BodyDef wall_def;
        wall_def.type = BodyDef::Type::Static;
        wall_def.shapes = {Shape::box(40, 400)};
        Toucher* wall = add(1000, 360, wall_def);
        BodyDef ball_def;
        ball_def.shapes = {Shape::circle(16)};
        ball_def.gravity_scale = 0;
        ball_def.restitution = 1;
        ball_def.friction = 0;
        ball_def.linear_damping = 0;
        ball_def.bullet = true;
        Toucher* ball = add(600, 360, ball_def);
        ball->body().set_velocity(speed, 0);
        // The ball's edge starts at 616 and the wall's face is at 980, so 364 units lie between
        // them. The loop allows for 600 units of travel and 20 steps more.
        for (int i = 0; i < 600 / speed + 20; ++i) g.step();
        EXPECT_LT(ball->body().vx(), 0) << "the ball must have bounced, or this shows nothing";
        EXPECT_GE(ball->contacts, 1);
        EXPECT_EQ(wall->contacts, ball->contacts);
        // Both bodies go before the next speed, so a leftover wall or ball cannot add contacts to
        // its counts.
        wall->destroy();
        ball->destroy();
        g.step();
    }
}

}  // namespace
