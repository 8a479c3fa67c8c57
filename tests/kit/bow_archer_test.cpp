// The archers' bow: its swing, its draw, the arrow it looses and the arrow's heading in flight.
#include "kit/bow_archer.h"

#include <cmath>

#include "engine/physics.h"
#include "tests/kit/kit_test_game.h"

using namespace kittest;

namespace {

// Tests a bow through a stand-alone archer and a light arrow. The archer's swing sets
// rotacionarco, held steps build fuerza and the string's frame, and loose spends that draw as a
// push on a new arrow, then clears it. From there the physics moves the arrow, and its end_step
// turns it along the path just flown. The tests call the bow's methods directly and step the game
// only when an arrow has to move, so each stage can be measured without the others.
class test_arrow : public eng::Instance {
public:
    static constexpr double kMassKg = 0.01;
    void create() override {
        eng::BodyDef def;
        def.shapes = {eng::Shape::box(60, 6)};
        def.mass = kMassKg;
        def.linear_damping = 0;
        def.bullet = true;
        set_body(game().physics().make_body(*this, def));
    }
    void end_step() override { kit::point_along_flight(*this); }
};

// Passes a string speed of 0.1 frame a step, the rate on which the expected frames below rest, and
// makes the three bow methods callable from the tests.
class test_archer : public bow_archer {
public:
    test_archer() : bow_archer(0.1) {}
    using bow_archer::draw_string;
    using bow_archer::loose;
    using bow_archer::swing;
};

class BowTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        g.kinds().add<test_arrow>("test_arrow", {.sprite = "spr_part_roja"});
        g.kinds().add<test_archer>("test_archer", {.sprite = "spr_part_azul"});
        archer = g.create<test_archer>(200, 500);
    }
    // Units per step of a body moving at v m/s.
    double per_step(double metres_per_second) { return metres_per_second / (g.physics().scale() * 60); }
    test_archer* archer = nullptr;
};

TEST_F(BowTest, TheBowSwingsFromLevelToTheTopAndBackTwoDegreesAStep) {
    double lowest = 1e9, highest = -1e9;
    int turns_at_top = 0;
    for (int i = 0; i < 400; ++i) {
        const double before = archer->rotacionarco;
        archer->swing();
        EXPECT_EQ(std::abs(archer->rotacionarco - before), 2);
        lowest = std::min(lowest, archer->rotacionarco);
        highest = std::max(highest, archer->rotacionarco);
        turns_at_top += archer->rotacionarco == 76;
    }
    // It turns only once past 75 (76) and once back at 0: a round trip of 76 steps.
    EXPECT_EQ(lowest, 0);
    // The swing moves by 2 and so skips 75: it is still rising at 74, reaches 76 and only then
    // turns.
    EXPECT_EQ(highest, 76);
    EXPECT_EQ(turns_at_top, 5) << "at steps 38, 114, 190, 266 and 342";
}

TEST_F(BowTest, HeldStepsDrawTheBowUntilFullWithTheStringComingBackFrameByFrame) {
    struct Case {
        int held;
        double fuerza;
        int subim;
    };
    // A tenth of a frame a step: the draw is full at 25 steps and the string stops at 2.5 (frame 3).
    for (const Case c : {Case{0, 0, 0}, Case{4, 16, 0}, Case{5, 20, 1}, Case{14, 56, 1}, Case{15, 60, 2},
                         Case{24, 96, 2}, Case{25, 100, 3}, Case{60, 100, 3}}) {
        // A new archer for each case, since the draw adds up over calls. The frame is the string's
        // position rounded with halves up: 4 steps give 0.4 and frame 0, 5 give 0.5 and frame 1.
        // Force grows by 4 a step and is capped at 100.
        test_archer& a = *g.create<test_archer>(0, 0);
        for (int i = 0; i < c.held; ++i) a.draw_string();
        EXPECT_EQ(a.fuerza, c.fuerza) << c.held << " held steps";
        EXPECT_EQ(a.subim, c.subim) << c.held << " held steps";
        EXPECT_LE(a.cambiarsubim, 2.5 + 1e-9);
    }
}

TEST_F(BowTest, ALooseNocksTheArrowAlongTheBowAndPushesItWithTheDraw) {
    g.physics().set_gravity(0, 0);
    struct Case {
        int held;
        double angle;
    };
    for (const Case c : {Case{25, 0}, Case{25, 40}, Case{10, 76}, Case{0, 30}}) {
        archer->rotacionarco = c.angle;
        for (int i = 0; i < c.held; ++i) archer->draw_string();
        const double drawn = archer->fuerza;
        test_arrow& arrow = archer->loose<test_arrow>();
        // The arrow starts 73 units from the archer along the bow. Screen y grows downwards, so
        // the sine is subtracted here and the body's rotation below has the opposite sign to the
        // angle.
        EXPECT_NEAR(arrow.x, 200 + 73 * std::cos(eng::deg2rad(c.angle)), 1e-9);
        EXPECT_NEAR(arrow.y, 500 - 73 * std::sin(eng::deg2rad(c.angle)), 1e-9);
        EXPECT_NEAR(arrow.angle, c.angle, 1e-9);
        EXPECT_NEAR(arrow.body().rotation(), -c.angle, 1e-5);
        EXPECT_EQ(archer->fuerza, 0);
        EXPECT_EQ(archer->subim, 0);
        EXPECT_EQ(archer->cambiarsubim, 0);
        g.step();
        const double speed = std::hypot(arrow.x - arrow.xprevious, arrow.y - arrow.yprevious);
        // The push divided by the mass is the speed: a full draw of 100 gives 73 / 3000 * 100 /
        // 2.5 = 0.973, and over 0.01 kg that is about 97.3 m/s. Gravity and damping are zero, so
        // one step shows it unchanged.
        EXPECT_NEAR(speed, per_step(73.0 / 3000 * drawn / 2.5 / test_arrow::kMassKg), 1e-3)
            << c.held << " held steps at " << c.angle;
        // An undrawn bow gives no push, and an arrow that has not moved has no direction to
        // compare.
        if (drawn > 0) {
            EXPECT_NEAR(eng::point_direction(arrow.xprevious, arrow.yprevious, arrow.x, arrow.y), c.angle,
                        1e-3);
            EXPECT_NEAR(arrow.angle, c.angle, 1e-3) << "it does not spin for being pushed at the hand";
        }
        arrow.destroy();
    }
}

TEST_F(BowTest, AnArrowInFlightPointsAlongItsPathAndKeepsItsHeadingWhenStill) {
    g.physics().set_gravity(0, 200);  // a steep fall, so the arc tops out within the test
    archer->rotacionarco = 60;
    for (int i = 0; i < 25; ++i) archer->draw_string();
    test_arrow& arrow = archer->loose<test_arrow>();
    for (int i = 0; i < 90; ++i) {
        g.step();
        const double heading = eng::point_direction(arrow.xprevious, arrow.yprevious, arrow.x, arrow.y);
        // The remainder compares headings around the circle, so 359.9 and -0.1 count as equal.
        EXPECT_NEAR(std::remainder(arrow.angle - heading, 360.0), 0, 1e-6) << "step " << i;
    }
    EXPECT_LT(std::remainder(arrow.angle, 360.0), 0) << "past the top of its arc it dips";
    const double heading = arrow.angle;
    // With the physics paused the arrow's last two positions coincide, so there is no path to take
    // a heading from and the old one must stay.
    g.physics().paused = true;
    g.step();
    EXPECT_EQ(arrow.angle, heading);
}

}  // namespace
