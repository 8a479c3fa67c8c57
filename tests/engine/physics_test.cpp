// The physics layer: units, the sync between instances and bodies, contacts, switches and joints.
#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics.h"
#include "test_game.h"

using eng::BodyDef;
using eng::Instance;
using eng::Shape;

namespace {

// The length of one step in seconds. Speeds on the body are in units per step, so metres per
// second are divided by scale * 60 to compare them.
constexpr double kDt = 1.0 / 60;

// Remembers the partner and the step of each contact call, so tests can count calls and compare
// the two sides of a touch.
struct Thing : Instance {
    std::vector<int> partners;  // the other side's id, once per contact handler call
    std::vector<int64_t> contact_steps;
    std::function<void(Thing&, Instance&)> on_contact;
    void contact(Instance& other) override {
        partners.push_back(other.id());
        contact_steps.push_back(game().steps());
        // This comes last because the callback may destroy this very instance; the records are
        // complete by then and nothing here touches the object afterwards.
        if (on_contact) on_contact(*this, other);
    }
};

// Sets a body up with a single shape and leaves the remaining fields at their defaults. Tests
// change the returned copy before it goes to make_body().
BodyDef def(BodyDef::Type type, Shape shape) {
    BodyDef d;
    d.type = type;
    d.shapes = {std::move(shape)};
    // The expected figures below assume free motion and landings without a bounce.
    d.linear_damping = d.angular_damping = 0;
    d.restitution = 0;
    return d;
}
BodyDef dynamic_box(double w, double h) { return def(BodyDef::Type::Dynamic, Shape::box(w, h)); }

double distance(const Instance& a, const Instance& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Starts each test with an empty scene and the Thing kind registered, which has to happen before
// the first create. Gravity stays at the game's default unless a test changes it.
class PhysicsTest : public enginetest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g.kinds().add<Thing>("thing");
        start_empty();
    }
    eng::PhysicsWorld& world() { return g.physics(); }
    // The instance is placed first, since the body is made from it and takes its position from
    // there.
    Thing* add(double x, double y, const BodyDef& d) {
        auto* t = g.create<Thing>(x, y);
        t->set_body(world().make_body(*t, d));
        return t;
    }
    // Its top is at y = 390; a 20-unit box rests on it at y = 380.
    Thing* floor() { return add(640, 400, def(BodyDef::Type::Static, Shape::box(1000, 20))); }
    // The box is 20 high, so its lower edge is at 380 + 10 = 390, exactly on the floor. It starts
    // at rest there instead of falling onto it.
    Thing* resting_box() { return add(640, 380, dynamic_box(20, 20)); }
};

}  // namespace

// ---------------------------------------------------------------- units and sync

TEST(PhysicsUnits, FallsByTheSolversDistanceInSceneUnits) {
    struct Case {
        double scale, gravity;
    };
    for (const Case c : {Case{0.1, 10}, Case{0.05, 10}, Case{0.1, -4}}) {
        eng::PhysicsWorld w(c.scale, 0, c.gravity);
        Instance inst;  // declared after the world, so its body leaves first
        inst.x = 300, inst.y = 200;
        inst.set_body(w.make_body(inst, dynamic_box(10, 10)));
        // The world is stepped directly, without a game, so the list names the instances to keep
        // in step with their bodies.
        const std::vector<Instance*> list{&inst};
        const int n = 60;
        for (int k = 0; k < n; ++k) w.step(list);
        // Box2D integrates velocity first: after n steps the body has fallen g·dt²·n(n+1)/2 metres.
        const double metres = c.gravity * kDt * kDt * n * (n + 1) / 2;
        // With gravity 10 and scale 0.1 this is 10 * 1830 / 3600 = 5.083 metres, or 50.83 units.
        // The schoolbook g * t² / 2 would give 50 and miss by far more than the tolerance.
        EXPECT_NEAR(inst.y - 200, metres / c.scale, 0.01) << "scale " << c.scale << " gravity " << c.gravity;
        EXPECT_DOUBLE_EQ(inst.x, 300);
        // The body is at 10 m/s after 60 steps, which is 10 / (0.1 * 60) = 1.667 units per step.
        EXPECT_NEAR(inst.body().vy(), c.gravity * n * kDt / (c.scale * 60), 1e-4);
    }
}

TEST_F(PhysicsTest, DefaultBoxIsTheSpritesCollisionBoxScaledAndTurned) {
    // An origin away from the centre, so a wrong offset or a turn the wrong way shows.
    eng::Sprite sprite;
    sprite.width = 40, sprite.height = 20;
    sprite.xorigin = 5, sprite.yorigin = 15;
    sprite.box = {0, 0, 40, 20};
    struct Case {
        double xscale, yscale, angle;
    };
    for (const Case c : {Case{1, 1, 0}, Case{2, 0.5, 0}, Case{-1, 1, 0}, Case{1, -1, 0}, Case{1, 1, 30},
                         Case{1.5, 1, -60}}) {
        auto* t = g.create<Thing>(400, 300);
        t->set_sprite(&sprite);
        t->xscale = c.xscale, t->yscale = c.yscale, t->angle = c.angle;
        BodyDef from_sprite;
        from_sprite.type = BodyDef::Type::Static;
        t->set_body(world().make_body(*t, from_sprite));
        // A Box2D fixture has its bounding box as soon as it is made, so no step is needed. The
        // world's y grows downward like the scene's, so the lower bound is the top edge.
        const b2AABB box = t->body().raw()->GetFixtureList()->GetAABB(0);
        const eng::Rect want = t->bbox();
        const double s = world().scale(), skin = 0.15;  // Box2D pads polygons by 0.01 m
        EXPECT_NEAR(box.lowerBound.x / s, want.l, skin) << c.xscale << " " << c.yscale << " " << c.angle;
        EXPECT_NEAR(box.lowerBound.y / s, want.t, skin) << c.xscale << " " << c.yscale << " " << c.angle;
        EXPECT_NEAR(box.upperBound.x / s, want.r, skin) << c.xscale << " " << c.yscale << " " << c.angle;
        EXPECT_NEAR(box.upperBound.y / s, want.b, skin) << c.xscale << " " << c.yscale << " " << c.angle;
        t->destroy();
    }
    // A circle of radius 0 is as wide as the box's larger side, on the box's centre.
    auto* ball = g.create<Thing>(400, 300);
    ball->set_sprite(&sprite);
    ball->set_body(world().make_body(*ball, def(BodyDef::Type::Static, Shape::circle(0))));
    const b2AABB box = ball->body().raw()->GetFixtureList()->GetAABB(0);
    // The box runs from 395 to 435 and from 285 to 305, so its centre is (415, 295). Half the
    // larger side makes the radius 20, which puts the top at 275.
    EXPECT_NEAR(box.lowerBound.x / world().scale(), 400 - 5, 0.01);
    EXPECT_NEAR(box.upperBound.x / world().scale(), 400 + 35, 0.01);
    EXPECT_NEAR(box.lowerBound.y / world().scale(), 300 - 5 - 20, 0.01);
}

TEST_F(PhysicsTest, AMassInKilogramsWeighsTheSameWhateverTheShapes) {
    // Two pieces, so a density worked out from one piece (or from the bounding box) shows.
    struct Case {
        const char* name;
        std::vector<Shape> shapes;
    };
    const Case cases[] = {
        {"box", {Shape::box(30, 20)}},
        {"circle", {Shape::circle(12)}},
        {"two pieces", {Shape::box(40, 10), Shape::box(10, 30, -15, 20)}},
        {"polygon", {Shape::polygon({{0, 0}, {40, 0}, {0, 25}})}},
    };
    for (const Case& c : cases) {
        BodyDef d = dynamic_box(1, 1);
        // The two pieces cover 400 and 300 square units, so one shared density has to split the
        // mass 4 to 3 and still add up to 1.7.
        d.shapes = c.shapes;
        d.density = 123;  // stood in for by the mass
        d.mass = 1.7;
        Thing* t = add(300, 300, d);
        EXPECT_NEAR(t->body().mass(), 1.7, 1e-5) << c.name;
        t->destroy();
    }
    // Without a mass the density rules, as before.
    BodyDef d = dynamic_box(10, 10);
    d.density = 2;
    const double side_m = 10 * world().scale();
    EXPECT_NEAR(add(500, 300, d)->body().mass(), 2 * side_m * side_m, 1e-6);
}

TEST_F(PhysicsTest, ShapesAndJointsTheSolverCannotUseAreRefused) {
    auto* a = add(100, 100, dynamic_box(10, 10));
    auto* b = add(200, 100, dynamic_box(10, 10));
    auto* bare = g.create<Thing>(300, 300);  // no sprite
    // In order: no sprite to take a box from, no sprite to take a radius from, a polygon of two
    // points, three points on one line, a body joined to itself, and an axis without direction.
    const std::vector<std::function<void()>> faults{
        [&] { world().make_body(*bare, BodyDef{}); },
        [&] { world().make_body(*bare, def(BodyDef::Type::Dynamic, Shape::circle(0))); },
        [&] { world().make_body(*bare, def(BodyDef::Type::Dynamic, Shape::polygon({{0, 0}, {10, 0}}))); },
        [&] { world().make_body(*bare, def(BodyDef::Type::Dynamic, Shape::polygon({{0, 0}, {10, 0}, {20, 0}}))); },
        [&] { world().revolute(a->body(), a->body(), {}); },
        [&] { world().prismatic(a->body(), b->body(), eng::PrismaticDef{.axis_x = 0, .axis_y = 0}); },
    };
    // Counted beforehand to show that a refused definition leaves no half-made body or joint in
    // the world.
    const int bodies_before = world().raw().GetBodyCount();
    for (size_t k = 0; k < faults.size(); ++k) EXPECT_THROW(faults[k](), eng::DataError) << "case " << k;
    EXPECT_EQ(world().raw().GetBodyCount(), bodies_before);
    EXPECT_EQ(world().raw().GetJointCount(), 0);
}

TEST_F(PhysicsTest, WritingXYAndAngleMovesTheBodyAndWakesIt) {
    floor();
    auto* box = resting_box();
    steps(120);
    // The rest of the test means something only if the box is asleep, because a sleeping body is
    // skipped by the solver until something wakes it.
    ASSERT_FALSE(box->body().raw()->IsAwake());
    box->x = 500, box->y = 200, box->angle = 30;
    g.step();
    const b2Vec2 p = box->body().raw()->GetPosition();
    EXPECT_NEAR(p.x / world().scale(), 500, 0.01);
    EXPECT_NEAR(p.y / world().scale(), 200, 0.1);  // one step of falling
    // The body's rotation grows clockwise and the drawing angle the other way, so the same turn
    // has opposite signs.
    EXPECT_NEAR(box->body().rotation(), -30, 1e-3);
    EXPECT_NEAR(box->angle, 30, 1e-3);
    steps(30);
    EXPECT_GT(box->y, 210);  // it was not left hanging asleep in the air

    // Moving through the body shows at once in the instance, and is not undone by the next sync.
    box->body().set_position(100, 50);
    EXPECT_DOUBLE_EQ(box->x, 100);
    g.step();
    EXPECT_NEAR(box->x, 100, 1e-3);
    EXPECT_NEAR(box->y, 50, 1);

    // Setting one part through the body keeps the other part the game wrote before it.
    box->x = 300;
    // Setting the rotation must not pull x back to the body's old value. The angle written next
    // replaces the 45, and the set_position() after it must in turn not bring the 45 back, so the
    // step ends at x = 300 and rotation -10.
    box->body().set_rotation(45);
    box->angle = 10;
    box->body().set_position(box->x, 80);
    g.step();
    EXPECT_NEAR(box->x, 300, 1e-3);
    EXPECT_NEAR(box->body().rotation(), -10, 1e-3);
}

TEST_F(PhysicsTest, VelocitiesAreInUnitsAndDegreesPerStep) {
    world().set_gravity(0, 0);
    auto* box = add(300, 300, dynamic_box(20, 20));
    box->body().set_velocity(3, -2);
    box->body().set_angular_velocity(2);
    steps(10);
    // Ten steps at 3 units each are 30, at -2 units each -20, and at 2 degrees each 20. Gravity is
    // off, so nothing else adds to them.
    EXPECT_NEAR(box->x, 330, 1e-3);
    EXPECT_NEAR(box->y, 280, 1e-3);
    EXPECT_NEAR(box->body().vx(), 3, 1e-5);
    EXPECT_NEAR(box->body().vy(), -2, 1e-5);
    EXPECT_NEAR(box->body().rotation(), 20, 1e-3);
    EXPECT_NEAR(box->angle, -20, 1e-3);  // clockwise on screen is a negative drawing angle
    EXPECT_NEAR(box->body().angular_velocity(), 2, 1e-5);
}

TEST_F(PhysicsTest, FastBodiesKeepTheirSpeedBeyondTheSolversLimitPerStep) {
    world().set_gravity(0, 0);
    struct Case {
        double vx, vy, spin;
    };
    // The solver alone caps motion at 2 m (20 units) and turning at 90° per step.
    for (const Case c : {Case{29.2, 29.2, 0}, Case{-60, 0, 0}, Case{0, 0, 150}}) {
        auto* ball = add(640, 360, def(BodyDef::Type::Dynamic, Shape::circle(5)));
        ball->body().set_velocity(c.vx, c.vy);
        ball->body().set_angular_velocity(c.spin);
        steps(3);
        EXPECT_NEAR(ball->x, 640 + 3 * c.vx, 0.01) << c.vx << " " << c.vy << " " << c.spin;
        EXPECT_NEAR(ball->y, 360 + 3 * c.vy, 0.01) << c.vx << " " << c.vy << " " << c.spin;
        // The rotation is not wrapped at a full turn: three steps of 150 degrees must read 450.
        EXPECT_NEAR(ball->body().rotation(), 3 * c.spin, 0.01) << c.vx << " " << c.vy << " " << c.spin;
        ball->destroy();
    }
}

TEST_F(PhysicsTest, GravityChangedAtRunTimeMovesEvenARestingBody) {
    floor();
    auto* box = resting_box();
    steps(120);
    ASSERT_FALSE(box->body().raw()->IsAwake());
    // Reversing gravity puts no force on a body that sleeps, so the change itself has to wake it.
    // In 30 steps it then rises about 12.9 units, from 380 to about 367.
    world().set_gravity(0, -10);
    EXPECT_DOUBLE_EQ(world().gravity_y(), -10);
    steps(30);
    EXPECT_LT(box->y, 370);
}

// ---------------------------------------------------------------- impulses and switches

TEST_F(PhysicsTest, ImpulseAtTheCentrePushesAndOffCentreSpins) {
    world().set_gravity(0, 0);
    // 20 × 20 units at 0.1 m per unit and density 1: 4 kg, moment of inertia 8/3 kg·m².
    BodyDef d = dynamic_box(20, 20);
    d.density = 1;
    auto* pushed = add(200, 300, d);
    auto* spun = add(500, 300, d);
    ASSERT_NEAR(pushed->body().mass(), 4, 1e-4);
    pushed->body().apply_impulse(200, 300, 4, 0);
    spun->body().apply_impulse(500, 290, 4, 0);  // rightwards on its top edge: clockwise
    // An impulse of 4 N·s on 4 kg gives 1 m/s, that is 10 units per second or a sixth of a unit
    // per step.
    EXPECT_NEAR(pushed->body().vx(), 1.0 / (0.1 * 60), 1e-5);
    EXPECT_NEAR(pushed->body().angular_velocity(), 0, 1e-6);
    // ω = r × J / I = (1 m · 4 N·s) / (8/3) = 1.5 rad/s.
    EXPECT_NEAR(spun->body().angular_velocity(), eng::rad2deg(1.5) / 60, 1e-4);
    steps(5);
    // 1.5 rad/s is about 1.43 degrees per step, so five steps turn it by about 7 degrees.
    // Clockwise shows as a negative drawing angle.
    EXPECT_LT(spun->angle, -5);
}

TEST_F(PhysicsTest, FixedRotationSwitchesAtRunTime) {
    world().set_gravity(0, 0);
    BodyDef d = dynamic_box(20, 20);
    d.fixed_rotation = true;
    auto* box = add(300, 300, d);
    // Reads the box's place at each call, so the second kick lands 10 units above the centre as
    // well, although the box has moved since the first.
    auto kick = [&] { box->body().apply_impulse(box->x, box->y - 10, 4, 0); };
    kick();
    steps(10);
    EXPECT_DOUBLE_EQ(box->angle, 0);
    EXPECT_GT(box->x, 302);  // 2 kg pushed at 2 m/s: 3.3 units in 10 steps
    box->body().set_fixed_rotation(false);
    kick();
    steps(10);
    EXPECT_LT(box->angle, -5);
    box->body().set_fixed_rotation(true);
    // The box is still spinning when the switch is set, so an unchanged angle ten steps later
    // shows that the spin has stopped too.
    const double angle = box->angle;
    steps(10);
    EXPECT_NEAR(box->angle, angle, 1e-9);
}

TEST_F(PhysicsTest, BulletSwitchedOnAtRunTimeStopsTunnellingThroughAMovingBody) {
    world().set_gravity(0, 0);
    for (bool bullet : {false, true}) {
        // Both bodies are dynamic on purpose. Box2D sweeps a moving body against static ones in
        // any case, but against another dynamic body only if one of them is a bullet. The great
        // density keeps the wall nearly in place when it is hit.
        BodyDef heavy = dynamic_box(2, 200);
        heavy.density = 100;
        auto* wall = add(600, 300, heavy);
        auto* ball = add(500, 300, def(BodyDef::Type::Dynamic, Shape::circle(1)));
        ball->body().set_bullet(bullet);
        // The ball is at 595 after five steps and at 614 after six, while the wall covers 599 to
        // 601. Neither position touches it, so without the sweep the ball skips the wall.
        ball->body().set_velocity(19, 0);  // just under the solver's 2 m per step
        steps(20);
        if (bullet) {
            EXPECT_LT(ball->x, 600);
        } else {
            EXPECT_GT(ball->x, 620) << "without the switch the ball must tunnel, or this shows nothing";
        }
        wall->destroy();
        ball->destroy();
    }
}

TEST_F(PhysicsTest, InactiveBodyNeitherMovesNorTouchesUntilActiveAgain) {
    auto* sleeper = add(300, 200, dynamic_box(20, 20));
    auto* faller = add(300, 170, dynamic_box(20, 20));
    // The sleeper lies right in the faller's path, so the faller can get below 300 only by passing
    // through it.
    sleeper->body().set_active(false);
    EXPECT_FALSE(sleeper->body().active());
    steps(100);
    EXPECT_DOUBLE_EQ(sleeper->y, 200);
    EXPECT_GT(faller->y, 300);  // fell straight through
    EXPECT_TRUE(sleeper->partners.empty());
    EXPECT_TRUE(faller->partners.empty());
    sleeper->body().set_active(true);
    steps(30);
    EXPECT_GT(sleeper->y, 210);
}

// ---------------------------------------------------------------- contacts

TEST_F(PhysicsTest, TouchingPairsAreReportedEveryStepOncePerPair) {
    auto* ground = floor();
    // Two feet touch the floor through two contacts; the pair is still heard of once.
    BodyDef two_feet = def(BodyDef::Type::Dynamic, Shape::box(6, 20, -7, 0));
    // The feet are 6 wide and centred 7 units to either side, which leaves a gap of 8 between
    // them. Each is a shape of its own and makes its own contact with the floor.
    two_feet.shapes.push_back(Shape::box(6, 20, 7, 0));
    auto* box = add(640, 360, two_feet);
    steps(120);  // falls, lands, and falls asleep on the floor
    ASSERT_FALSE(box->body().raw()->IsAwake());
    ASSERT_FALSE(box->contact_steps.empty());
    const int64_t first = box->contact_steps.front();
    // The reports must run without a gap from the landing to the last step, sleep included. A
    // first touch in step 30 of 120 would give 91 entries.
    EXPECT_EQ(box->contact_steps.size(), size_t(g.steps() - first + 1));
    EXPECT_EQ(ground->contact_steps, box->contact_steps);
    for (int id : box->partners) EXPECT_EQ(id, ground->id());

    const auto pairs = world().touching_pairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, ground);  // the lower id first
}

TEST_F(PhysicsTest, SensorReportsWhatPassesThroughIt) {
    BodyDef zone = def(BodyDef::Type::Static, Shape::box(100, 40));
    // A sensor notices overlap but gives no push, so the box goes on falling while both sides may
    // hear of the touch.
    zone.sensor = true;
    auto* sensor = add(300, 300, zone);
    auto* box = add(300, 200, dynamic_box(10, 10));
    steps(120);
    EXPECT_FALSE(sensor->partners.empty());
    EXPECT_GT(box->y, 400);  // not stopped
}

TEST_F(PhysicsTest, PausedWorldStandsStillAndReportsNoContacts) {
    floor();
    auto* box = resting_box();
    auto* faller = add(300, 100, dynamic_box(20, 20));
    steps(5);
    ASSERT_FALSE(box->contact_steps.empty());
    world().paused = true;
    const double y = faller->y;
    // Taken after the pause begins. The count must stay as it is through ten paused steps and then
    // grow by exactly one in the first step after it, with no backlog.
    const size_t contacts = box->contact_steps.size();
    steps(10);
    EXPECT_DOUBLE_EQ(faller->y, y);
    EXPECT_EQ(box->contact_steps.size(), contacts);
    world().paused = false;
    g.step();
    EXPECT_GT(faller->y, y);
    EXPECT_EQ(box->contact_steps.size(), contacts + 1);
}

TEST_F(PhysicsTest, RemovalInAContactHandlerStillLetsThePartnerHearOfIt) {
    // The floor is created first, so its handler runs first.
    for (bool floor_removes_itself : {true, false}) {
        auto* ground = floor();
        auto* box = resting_box();
        // The ids are copied now because one of the two instances is removed during the step and
        // must not be read afterwards.
        const int ground_id = ground->id(), box_id = box->id();
        std::vector<std::pair<int, int>> heard;  // (handler's own id, partner's id)
        box->on_contact = [&](Thing& self, Instance& other) { heard.emplace_back(self.id(), other.id()); };
        ground->on_contact = [&](Thing& self, Instance& other) {
            heard.emplace_back(self.id(), other.id());
            if (floor_removes_itself) self.destroy();
            else other.destroy();
        };
        const int bodies = world().raw().GetBodyCount();
        g.step();
        // Both handlers run although the first one destroys one side. When the floor destroys the
        // box, the box's own handler is still called, unlike the later handlers of a step phase,
        // which skip a removed instance.
        const std::vector<std::pair<int, int>> both{{ground_id, box_id}, {box_id, ground_id}};
        EXPECT_EQ(heard, both) << "floor removes itself: " << floor_removes_itself;
        const int doomed = floor_removes_itself ? ground_id : box_id;
        EXPECT_EQ(g.find_id(doomed), nullptr);
        EXPECT_EQ(world().raw().GetBodyCount(), bodies - 1);
        // The survivor goes as well, so the second pass begins without an extra floor or box.
        g.find_id(floor_removes_itself ? box_id : ground_id)->destroy();
    }
}

// ---------------------------------------------------------------- joints

TEST_F(PhysicsTest, RevoluteLimitHoldsAnArmAgainstGravity) {
    auto* post = add(400, 200, def(BodyDef::Type::Static, Shape::box(10, 10)));
    auto* arm = add(450, 200, dynamic_box(100, 10));  // from the pivot to the right
    // The pivot is given in scene coordinates and the limits in degrees. Positive is clockwise, so
    // gravity drives the arm towards the upper limit.
    world().revolute(post->body(), arm->body(), {.ax = 400, .ay = 200, .limit = true, .lower = -30, .upper = 30});
    // Keeps the largest angle on the way, because a swing through the stop and back would not show
    // in the final position.
    double most = 0;
    for (int k = 0; k < 180; ++k) {
        g.step();
        most = std::max(most, arm->body().rotation());
    }
    EXPECT_NEAR(arm->body().rotation(), 30, 1);  // its free end swung down, clockwise, to the stop
    EXPECT_LT(most, 32);
    // The pivot end stayed on the pivot.
    EXPECT_NEAR(arm->x - 50 * std::cos(eng::deg2rad(30)), 400, 0.5);
    EXPECT_NEAR(arm->y - 50 * std::sin(eng::deg2rad(30)), 200, 0.5);
}

TEST_F(PhysicsTest, RevoluteMotorTurnsAtItsSpeedAndChangesSpeedAtRunTime) {
    world().set_gravity(0, 0);
    auto* post = add(400, 200, def(BodyDef::Type::Static, Shape::box(10, 10)));
    auto* wheel = add(400, 200, dynamic_box(60, 10));
    const eng::JointId j = world().revolute(
        post->body(), wheel->body(), {.ax = 400, .ay = 200, .motor = true, .motor_speed = 2, .max_torque = 1e4});
    steps(60);
    // 60 steps at 2 degrees make 120, and 30 more at -1 bring it back to 90. The large torque lets
    // the motor reach its speed almost at once, and the tolerance of one degree covers the change.
    EXPECT_NEAR(wheel->body().rotation(), 120, 1);
    world().set_motor_speed(j, -1);
    steps(30);
    EXPECT_NEAR(wheel->body().rotation(), 90, 1);
}

TEST_F(PhysicsTest, PrismaticSliderStaysOnItsAxisWithinItsLimit) {
    auto* post = add(400, 200, def(BodyDef::Type::Static, Shape::box(10, 10)));
    auto* slider = add(400, 200, dynamic_box(20, 20));
    // Down and to the right on screen; gravity slides it to the far stop.
    world().prismatic(post->body(), slider->body(),
                      {.ax = 400, .ay = 200, .axis_x = 1, .axis_y = 1, .limit = true, .lower = 0, .upper = 50});
    for (int k = 0; k < 120; ++k) {
        g.step();
        // The axis points equally right and down, so both offsets must stay equal at each step and
        // not merely at the end.
        ASSERT_NEAR(slider->x - 400, slider->y - 200, 0.1) << "left its axis at step " << k;
    }
    // The limit is measured along the slope whatever the length of the axis given. The axis (1, 1)
    // is 1.41 long, yet the slider stops at 50 units, about 35.4 on each coordinate.
    EXPECT_NEAR(std::hypot(slider->x - 400, slider->y - 200), 50, 0.5);
    EXPECT_NEAR(slider->angle, 0, 1e-3);
}

TEST_F(PhysicsTest, RopeGoesSlackButNeverLongerWhileADistanceJointHoldsItsLength) {
    struct Case {
        bool rope;
        double start, length;
    };
    // The rope starts at half its length and has slack to fall through; the distance joint is
    // given no length and must hold the 50 it starts with.
    for (const Case c : {Case{true, 50, 100}, Case{false, 50, 50}}) {
        auto* hook = add(400, 100, def(BodyDef::Type::Static, Shape::box(10, 10)));
        auto* ball = add(400, 100 + c.start, def(BodyDef::Type::Dynamic, Shape::circle(10)));
        if (c.rope)
            world().rope(hook->body(), ball->body(), 400, 100, ball->x, ball->y, c.length, false);
        else
            world().distance(hook->body(), ball->body(), {.ax = 400, .ay = 100, .bx = ball->x, .by = ball->y});
        ball->body().set_velocity(4, 0);  // swing it, so the joint works against motion too
        double shortest = 1e9, longest = 0;
        for (int k = 0; k < 180; ++k) {
            g.step();
            shortest = std::min(shortest, distance(*hook, *ball));
            longest = std::max(longest, distance(*hook, *ball));
        }
        EXPECT_LT(longest, c.length + 0.5) << (c.rope ? "rope" : "distance");
        // The ball has to reach the full length at some point, or the upper bound would have
        // tested nothing.
        EXPECT_GT(longest, c.length - 0.5) << (c.rope ? "rope" : "distance");
        if (!c.rope) {
            EXPECT_GT(shortest, c.length - 0.5);
        }
        hook->destroy();
        ball->destroy();
    }
}

TEST_F(PhysicsTest, WeldKeepsThePairTogetherThroughATumblingFall) {
    floor();
    auto* a = add(300, 100, dynamic_box(20, 20));
    auto* b = add(320, 100, dynamic_box(20, 20));
    world().weld(a->body(), b->body(), {.ax = 310, .ay = 100});
    // The impulse pushes upward at A's left edge, which turns it clockwise.
    a->body().apply_impulse(290, 90, 0, -5);  // spins A alone; B must turn with it
    double most_turned = 0;
    for (int k = 0; k < 240; ++k) {
        g.step();
        // A hard landing flexes the joint for a few steps; a broken weld lets the pair drift apart.
        ASSERT_NEAR(distance(*a, *b), 20, 3) << "step " << k;
        most_turned = std::max(most_turned, std::abs(a->angle));
    }
    // Without a turn past a quarter, the fall would not have tumbled and the checks on the weld
    // would prove little.
    EXPECT_GT(most_turned, 90);
    // At rest, B sits exactly where the weld put it, seen from A.
    const double r = eng::deg2rad(a->body().rotation());
    const double dx = b->x - a->x, dy = b->y - a->y;
    // Turns the offset back by A's rotation, giving B's place as A sees it, which must be (20, 0).
    // With A turned 90 degrees, B lies straight below: dx = 0 and dy = 20 give 20 here and 0 on
    // the next line.
    EXPECT_NEAR(dx * std::cos(r) + dy * std::sin(r), 20, 0.05);
    EXPECT_NEAR(-dx * std::sin(r) + dy * std::cos(r), 0, 0.05);
    EXPECT_NEAR(b->angle, a->angle, 0.1);
}

TEST_F(PhysicsTest, JointedBodiesTouchOnlyWhenTheJointSaysTheyMay) {
    world().set_gravity(0, 0);
    for (bool collide : {false, true}) {
        auto* a = add(300, 300, dynamic_box(20, 20));
        auto* b = add(310, 300, dynamic_box(20, 20));  // overlapping
        world().revolute(a->body(), b->body(), {.ax = 305, .ay = 300, .collide_connected = collide});
        g.step();
        // The boxes overlap by 10 units from the start, so one step is enough for a contact to be
        // reported if the joint permits it.
        EXPECT_EQ(a->partners.empty(), !collide) << "collide " << collide;
        a->destroy();
        b->destroy();
    }
}

TEST_F(PhysicsTest, JointsLeaveWithTheirBodyAndTheirHandlesSaySo) {
    auto* post = add(400, 200, def(BodyDef::Type::Static, Shape::box(10, 10)));
    auto* arm = add(450, 200, dynamic_box(100, 10));
    auto* ball = add(500, 300, def(BodyDef::Type::Dynamic, Shape::circle(10)));
    const eng::JointId hinge = world().revolute(post->body(), arm->body(), {.ax = 400, .ay = 200});
    const eng::JointId rope = world().rope(arm->body(), ball->body(), 500, 200, 500, 300, 120);
    // This is the one joint of the three that does not hold the arm, so it must outlive the arm's
    // removal.
    const eng::JointId tie = world().distance(post->body(), ball->body(), {.ax = 400, .ay = 200, .bx = 500, .by = 300});
    ASSERT_TRUE(world().joint_exists(hinge) && world().joint_exists(rope) && world().joint_exists(tie));

    // Box2D destroys the joints of a body together with it, so the handles kept by the game have
    // to notice a removal that nobody asked for by name.
    arm->destroy();
    EXPECT_FALSE(world().joint_exists(hinge));
    EXPECT_FALSE(world().joint_exists(rope));
    EXPECT_EQ(world().raw_joint(rope), nullptr);
    EXPECT_TRUE(world().joint_exists(tie));
    world().set_motor_speed(hinge, 3);  // a dead handle is harmless
    world().destroy_joint(rope);

    world().destroy_joint(tie);
    EXPECT_FALSE(world().joint_exists(tie));
    EXPECT_EQ(world().raw().GetJointCount(), 0);
    const double y = ball->y;
    steps(10);
    EXPECT_GT(ball->y, y);  // free now
}

// ---------------------------------------------------------------- determinism

namespace {
// A pile of 100 boxes dropped in loose columns; every box ends up touching others.
std::vector<double> pile_after(int n_steps, size_t* touching = nullptr) {
    // Each call builds its own platform and game with the same seed, so two runs share nothing.
    // The platform is declared first because the game is built on it and has to be gone before it.
    eng::RecordingPlatform platform;
    eng::Game game(platform, 3);
    game.kinds().add<Thing>("thing");
    game.scenes().add({"room_pile", "", nullptr});
    game.start("room_pile");
    auto add = [&](double x, double y, const BodyDef& d) {
        auto* t = game.create<Thing>(x, y);
        t->set_body(game.physics().make_body(*t, d));
        return t;
    };
    add(640, 700, def(BodyDef::Type::Static, Shape::box(1200, 20)));
    std::vector<Thing*> boxes;
    for (int k = 0; k < 100; ++k) {
        BodyDef d = dynamic_box(18, 18);
        d.friction = 0.5;
        // Ten columns stand 19 units apart with a gap of 1, and each row is shifted by 0, 4 or 8
        // units so the boxes do not land squarely. Box 37 is in column 7 of row 3: x = 560 + 133 +
        // 0 = 693 and y = 680 - 57 - 100 = 523.
        boxes.push_back(add(560 + (k % 10) * 19 + (k / 10 % 3) * 4, 680 - (k / 10) * 19 - 100, d));
    }
    for (int k = 0; k < n_steps; ++k) game.step();
    if (touching) *touching = game.physics().touching_pairs().size();
    std::vector<double> out;
    for (Thing* b : boxes) out.insert(out.end(), {b->x, b->y, b->angle});
    return out;
}
}  // namespace

TEST(PhysicsDeterminism, AHundredBodyPileEndsBitIdenticalTwice) {
    size_t touching = 0;
    const std::vector<double> first = pile_after(300, &touching);
    // With more than 100 touching pairs the boxes really press on each other, so the order in
    // which contacts are solved has a chance to matter.
    EXPECT_GT(touching, 100u);
    // Compared without a tolerance, because a tiny difference grows as the contacts go on. An
    // order that depended on memory addresses or on state left by the first run could show here.
    EXPECT_EQ(first, pile_after(300));
}
