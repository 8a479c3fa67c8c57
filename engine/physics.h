#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/types.h"

class b2World;
class b2Body;
class b2Joint;

namespace eng {

class Instance;
class PhysicsWorld;

// Units. The game talks in scene units and steps; the solver works in metres and seconds.
//   positions, offsets, lengths   scene units, y down (metres = units × scale)
//   velocities                    units per step (m/s = units/step × scale × 60)
//   body rotation                 degrees clockwise on screen (= −the drawing angle)
//   angular velocity              degrees per step, clockwise
//   forces N, impulses N·s, torques N·m and angular impulses N·m·s, clockwise positive
//   points where a force or impulse acts are scene points
//   densities kg/m², gravity m/s² (positive y pulls down), damping 1/s
struct Shape {
    enum class Type { Box, Circle, Polygon };
    Type type = Type::Box;
    // Box: a side of 0 takes the sprite's collision box along that axis (scaled with the instance),
    // centred where the collision box is, plus the offset.
    double w = 0, h = 0;
    // Circle: 0 means half the larger side of the collision box, centred on the collision box.
    double r = 0;
    double ox = 0, oy = 0;    // centre offset from the instance's position, in units
    std::vector<std::pair<double, double>> points;  // Polygon: 3 to 8 points around the position, convex
    static Shape box(double w, double h, double ox = 0, double oy = 0);
    static Shape circle(double r, double ox = 0, double oy = 0);
    static Shape polygon(std::vector<std::pair<double, double>> pts);
};

struct BodyDef {
    enum class Type { Static, Dynamic, Kinematic };
    Type type = Type::Dynamic;
    std::vector<Shape> shapes;  // empty: one box from the sprite's collision box
    double density = 0.5, friction = 0.2, restitution = 0.1;
    // kg. Above 0 it stands for the density: the density becomes the mass over the shapes' area.
    double mass = 0;
    double linear_damping = 0.1, angular_damping = 0.1;
    double gravity_scale = 1;  // 0 for bodies the game moves by setting position or velocity
    bool sensor = false, fixed_rotation = false, bullet = false, active = true;
    uint16_t category = 1, mask = 0xFFFF;
    int16_t group = 0;
};

// A rigid body owned by one instance; it leaves the world with the instance, taking its joints along.
// The instance's x, y and angle follow the body after every step, and writing them moves the body.
class Body {
public:
    Body(PhysicsWorld& w, Instance& owner, b2Body* b) : world_(w), owner_(owner), b_(b) {}
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // These move the body and its instance at once, so the rest of the step sees the new place.
    void set_position(double x, double y);
    void set_rotation(double degrees_cw);
    double rotation() const;
    void set_velocity(double vx, double vy);
    double vx() const;
    double vy() const;
    void set_angular_velocity(double deg_per_step_cw);
    double angular_velocity() const;
    void apply_impulse(double px, double py, double ix, double iy);  // at a scene point, N·s
    void apply_local_impulse(double ix, double iy);                  // at the centre of mass
    void apply_force(double px, double py, double fx, double fy);    // at a scene point, N
    void apply_torque(double t);                                      // N·m, clockwise positive
    void apply_angular_impulse(double i);                             // N·m·s, clockwise positive
    void set_fixed_rotation(bool on);
    void set_bullet(bool on);
    // An inactive body is out of the world: it neither moves nor touches anything, and keeps its joints.
    void set_active(bool on);
    bool active() const;
    void set_type(BodyDef::Type t);
    void set_gravity_scale(double s);
    void set_sensor(bool on);
    double mass() const;  // kg
    b2Body* raw() const { return b_; }
    Instance& owner() const { return owner_; }

private:
    friend class PhysicsWorld;
    void mark_synced();
    PhysicsWorld& world_;
    Instance& owner_;
    b2Body* b_;
    double synced_x_ = 0, synced_y_ = 0, synced_angle_ = 0;  // the instance's values at the last sync
};

// A joint between two bodies, by handle: it becomes invalid when either body leaves the world.
struct JointId {
    int value = 0;
    explicit operator bool() const { return value != 0; }
};

struct RevoluteDef {
    double ax = 0, ay = 0;  // anchor, a scene point
    bool limit = false;
    double lower = 0, upper = 0;  // degrees clockwise, of b relative to a, from where they stand now
    bool motor = false;
    double motor_speed = 0;  // degrees per step clockwise
    double max_torque = 0;   // N·m
    bool collide_connected = false;
};
struct PrismaticDef {
    double ax = 0, ay = 0;
    double axis_x = 1, axis_y = 0;  // any length but 0
    bool limit = false;
    double lower = 0, upper = 0;  // units along the axis, from where the bodies stand now
    bool motor = false;
    double motor_speed = 0;  // units per step
    double max_force = 0;    // N
    bool collide_connected = false;
};
struct DistanceDef {
    double ax = 0, ay = 0, bx = 0, by = 0;  // anchors, scene points
    double length = -1;                      // -1: the anchors' present distance
    double min_length = -1, max_length = -1; // -1: equal to length
    double frequency = 0, damping = 0;       // Hz and damping ratio; 0 Hz: rigid
    bool collide_connected = false;
};
struct WeldDef {
    double ax = 0, ay = 0;
    double frequency = 0, damping = 0;  // Hz and damping ratio of the angular spring; 0 Hz: rigid
    bool collide_connected = false;
};

// One scene's rigid-body world. Joint and body calls that join a body to itself, or give a shape
// the solver cannot use, throw DataError: those are faults in our own code or art.
class PhysicsWorld {
public:
    PhysicsWorld(double metres_per_unit, double gravity_x, double gravity_y);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    double scale() const { return scale_; }
    // A change wakes every sleeping body: a resting pile must feel gravity turn.
    void set_gravity(double gx, double gy);  // m/s², y down
    double gravity_x() const { return gravity_x_; }
    double gravity_y() const { return gravity_y_; }
    bool paused = false;

    std::unique_ptr<Body> make_body(Instance& owner, const BodyDef& def);

    JointId revolute(Body& a, Body& b, const RevoluteDef& d);
    JointId prismatic(Body& a, Body& b, const PrismaticDef& d);
    // Keeps the anchors at most max_length apart and lets them come as close as they like.
    JointId rope(Body& a, Body& b, double ax, double ay, double bx, double by, double max_length,
                 bool collide_connected = true);
    JointId distance(Body& a, Body& b, const DistanceDef& d);
    JointId weld(Body& a, Body& b, const WeldDef& d);
    bool joint_exists(JointId j) const;
    void destroy_joint(JointId j);  // a joint already gone is left alone
    void set_motor_speed(JointId j, double speed);  // revolute: degrees per step; prismatic: units per step
    b2Joint* raw_joint(JointId j) const;  // nullptr once the joint is gone

    // Pushes instance positions the game changed into their bodies, steps 1/60 s, pulls them back.
    // A step in which some body moves faster than the solver allows in one go is split into sub-steps.
    void step(const std::vector<Instance*>& with_bodies);
    // Pairs of instances whose bodies touch now or touched between the sub-steps of the last step
    // (each pair once, lower id first), in an order fixed by the run: the contact list's own, or
    // sorted by ids where bodies have several fixtures or the step was split.
    // A sensor overlapping a body touches it. Box2D pairs nothing unless one side is dynamic: a
    // kinematic body never touches a static wall or sensor, so such kinds use dynamic bodies with
    // gravity scale 0.
    std::vector<std::pair<Instance*, Instance*>> touching_pairs() const;

    b2World& raw() { return *world_; }
    // Time Box2D's own solver took in the last step (for the benchmarks).
    double solver_seconds() const { return solver_seconds_; }

private:
    friend class Body;
    JointId add_joint(b2Joint* j);
    // The pairs whose bodies touch at the end of the last solver step, appended to `out`.
    void append_touching(std::vector<std::pair<Instance*, Instance*>>& out) const;
    void forget_touches_of(const Instance& owner);
    double scale_;
    double gravity_x_, gravity_y_;
    double solver_seconds_ = 0;
    bool has_multi_fixture_bodies_ = false;
    // Pairs that touched after an earlier sub-step of the present step: a fast body can meet
    // another and be gone again before the step ends.
    std::vector<std::pair<Instance*, Instance*>> substep_touches_;
    std::unique_ptr<b2World> world_;
    struct Joints;
    std::unique_ptr<Joints> joints_;
};

}  // namespace eng
