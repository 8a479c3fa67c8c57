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

// Scene units in, scene units out: positions in units (y down), velocities in units per step,
// rotations in degrees clockwise, angular velocity in degrees per step clockwise. Forces, impulses,
// torques, densities and gravity are in metres, kilograms and seconds; the world's scale turns units
// into metres.
struct Shape {
    enum class Type { Box, Circle, Polygon };
    Type type = Type::Box;
    double w = 0, h = 0;      // Box: 0 means the sprite's collision box (scaled with the instance)
    double r = 0;             // Circle: 0 means half the larger side of the collision box
    double ox = 0, oy = 0;    // centre offset from the instance's position, in units
    std::vector<std::pair<double, double>> points;  // Polygon: points relative to the position
    static Shape box(double w, double h, double ox = 0, double oy = 0);
    static Shape circle(double r, double ox = 0, double oy = 0);
    static Shape polygon(std::vector<std::pair<double, double>> pts);
};

struct BodyDef {
    enum class Type { Static, Dynamic, Kinematic };
    Type type = Type::Dynamic;
    std::vector<Shape> shapes;  // empty: one box from the sprite's collision box
    double density = 0.5, friction = 0.2, restitution = 0.1;
    double linear_damping = 0.1, angular_damping = 0.1;
    double gravity_scale = 1;  // 0 for bodies the game moves by setting position or velocity
    bool sensor = false, fixed_rotation = false, bullet = false, active = true;
    uint16_t category = 1, mask = 0xFFFF;
    int16_t group = 0;
};

// A rigid body owned by one instance; it leaves the world with the instance.
class Body {
public:
    Body(PhysicsWorld& w, Instance& owner, b2Body* b) : world_(w), owner_(owner), b_(b) {}
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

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
    void apply_angular_impulse(double i);
    void set_fixed_rotation(bool on);
    void set_bullet(bool on);
    void set_active(bool on);
    bool active() const;
    void set_type(BodyDef::Type t);
    void set_gravity_scale(double s);
    void set_sensor(bool on);
    double mass() const;
    b2Body* raw() const { return b_; }
    Instance& owner() const { return owner_; }

private:
    friend class PhysicsWorld;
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
    double lower = 0, upper = 0;  // degrees clockwise
    bool motor = false;
    double motor_speed = 0;  // degrees per step clockwise
    double max_torque = 0;
    bool collide_connected = false;
};
struct PrismaticDef {
    double ax = 0, ay = 0;
    double axis_x = 1, axis_y = 0;
    bool limit = false;
    double lower = 0, upper = 0;  // units along the axis
    bool motor = false;
    double motor_speed = 0;  // units per step
    double max_force = 0;
    bool collide_connected = false;
};
struct DistanceDef {
    double ax = 0, ay = 0, bx = 0, by = 0;  // anchors, scene points
    double length = -1;                      // -1: the anchors' present distance
    double min_length = -1, max_length = -1; // -1: equal to length
    double frequency = 0, damping = 0;       // 0: rigid
    bool collide_connected = false;
};
struct WeldDef {
    double ax = 0, ay = 0;
    double frequency = 0, damping = 0;
    bool collide_connected = false;
};

class PhysicsWorld {
public:
    PhysicsWorld(double metres_per_unit, double gravity_x, double gravity_y);
    ~PhysicsWorld();

    double scale() const { return scale_; }
    void set_gravity(double gx, double gy);  // m/s², y down
    double gravity_x() const;
    double gravity_y() const;
    bool paused = false;

    std::unique_ptr<Body> make_body(Instance& owner, const BodyDef& def);

    JointId revolute(Body& a, Body& b, const RevoluteDef& d);
    JointId prismatic(Body& a, Body& b, const PrismaticDef& d);
    JointId rope(Body& a, Body& b, double ax, double ay, double bx, double by, double max_length,
                 bool collide_connected = true);
    JointId distance(Body& a, Body& b, const DistanceDef& d);
    JointId weld(Body& a, Body& b, const WeldDef& d);
    bool joint_exists(JointId j) const;
    void destroy_joint(JointId j);
    void set_motor_speed(JointId j, double speed);  // revolute: degrees per step; prismatic: units per step
    b2Joint* raw_joint(JointId j) const;

    // Pushes instance positions the game changed into their bodies, steps 1/60 s, pulls them back.
    void step(const std::vector<Instance*>& with_bodies);
    // Pairs of instances whose bodies touch now (each pair once), in a fixed order.
    std::vector<std::pair<Instance*, Instance*>> touching_pairs() const;

    b2World& raw() { return *world_; }

private:
    friend class Body;
    double scale_;
    std::unique_ptr<b2World> world_;
    struct Joints;
    std::unique_ptr<Joints> joints_;
};

}  // namespace eng
