#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/instance.h"
#include "engine/kinds.h"
#include "engine/sprites.h"

namespace eng {

namespace {

constexpr float kTimeStep = 1.0f / kStepsPerSecond;
// Box2D's own recommendation, and enough for the tallest stacks we build (hub blocks, can towers) to
// settle without creeping; each extra iteration costs as much again for every touching pair.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D silently slows any body that would move more than 2 m or turn more than 90° in one solver
// step: 20 units per step at our usual scale, and a tennis ball that speeds up for a minute reaches
// 29 units per axis. Such steps are split into sub-steps short enough for the fastest body, with a
// margin for what gravity and collisions add during the step; the cap keeps an absurd speed from
// stalling the game.
constexpr double kSubstepMargin = 0.9;
constexpr int kMaxSubsteps = 8;

b2BodyType to_b2(BodyDef::Type t) {
    switch (t) {
        case BodyDef::Type::Static: return b2_staticBody;
        case BodyDef::Type::Kinematic: return b2_kinematicBody;
        case BodyDef::Type::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Box2D turns a positive angle from +x towards +y; with y down on screen that is clockwise.
float rotation_to_b2(double degrees_cw) { return float(deg2rad(degrees_cw)); }
double rotation_from_b2(float radians) { return rad2deg(radians); }

std::string owner_name(const Instance& owner) { return "kind " + owner.kind().name; }

// Where a shape sits and how large it is, in units, once the sprite's collision box has filled in
// the sizes left at 0.
struct ResolvedBox {
    double cx, cy, w, h;
};

struct SpriteBox {
    bool present = false;
    double cx = 0, cy = 0, w = 0, h = 0;
};

// The collision box relative to the origin, scaled like the instance's bounding box.
SpriteBox sprite_box(const Instance& owner) {
    SpriteBox s;
    const Sprite* sp = owner.sprite;
    if (!sp) return s;
    const double l = (sp->box.l - sp->xorigin) * owner.xscale, r = (sp->box.r - sp->xorigin) * owner.xscale;
    const double t = (sp->box.t - sp->yorigin) * owner.yscale, b = (sp->box.b - sp->yorigin) * owner.yscale;
    s.present = true;
    s.cx = (l + r) / 2;
    s.cy = (t + b) / 2;
    s.w = std::abs(r - l);
    s.h = std::abs(b - t);
    return s;
}

ResolvedBox resolve_box(const Shape& sh, const SpriteBox& sb, const Instance& owner) {
    if ((sh.w == 0 || sh.h == 0) && !sb.present)
        throw DataError(owner_name(owner) + ": a box body of size 0 needs a sprite with a collision box");
    ResolvedBox r{sh.ox, sh.oy, sh.w, sh.h};
    if (sh.w == 0) r.w = sb.w, r.cx += sb.cx;
    if (sh.h == 0) r.h = sb.h, r.cy += sb.cy;
    return r;
}

// Twice the signed area of a polygon.
double twice_area(const std::vector<b2Vec2>& v) {
    double a = 0;
    for (size_t k = 0; k < v.size(); ++k) {
        const b2Vec2& p = v[k];
        const b2Vec2& q = v[(k + 1) % v.size()];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a;
}

}  // namespace

Shape Shape::box(double w, double h, double ox, double oy) {
    Shape s;
    s.type = Type::Box;
    s.w = w, s.h = h, s.ox = ox, s.oy = oy;
    return s;
}

Shape Shape::circle(double r, double ox, double oy) {
    Shape s;
    s.type = Type::Circle;
    s.r = r, s.ox = ox, s.oy = oy;
    return s;
}

Shape Shape::polygon(std::vector<std::pair<double, double>> pts) {
    Shape s;
    s.type = Type::Polygon;
    s.points = std::move(pts);
    return s;
}

// ---------------------------------------------------------------- joints bookkeeping

// Box2D frees a body's joints with it; the listener drops their handles so none dangles.
struct PhysicsWorld::Joints : b2DestructionListener {
    std::unordered_map<int, b2Joint*> by_id;
    int next_id = 1;

    void SayGoodbye(b2Joint* j) override { by_id.erase(int(j->GetUserData().pointer)); }
    void SayGoodbye(b2Fixture*) override {}
};

// ---------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld(double metres_per_unit, double gravity_x, double gravity_y)
    : scale_(metres_per_unit),
      gravity_x_(gravity_x),
      gravity_y_(gravity_y),
      world_(std::make_unique<b2World>(b2Vec2(float(gravity_x), float(gravity_y)))),
      joints_(std::make_unique<Joints>()) {
    world_->SetDestructionListener(joints_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The world frees what is left without calling the listener, but it must not outlive it either.
    world_.reset();
}

void PhysicsWorld::set_gravity(double gx, double gy) {
    if (gx == gravity_x_ && gy == gravity_y_) return;
    gravity_x_ = gx;
    gravity_y_ = gy;
    world_->SetGravity(b2Vec2(float(gx), float(gy)));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

std::unique_ptr<Body> PhysicsWorld::make_body(Instance& owner, const BodyDef& def) {
    b2BodyDef bd;
    bd.type = to_b2(def.type);
    bd.position.Set(float(owner.x * scale_), float(owner.y * scale_));
    bd.angle = rotation_to_b2(-owner.angle);
    bd.linearDamping = float(def.linear_damping);
    bd.angularDamping = float(def.angular_damping);
    bd.gravityScale = float(def.gravity_scale);
    bd.fixedRotation = def.fixed_rotation;
    bd.bullet = def.bullet;
    bd.enabled = def.active;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&owner);

    const SpriteBox sb = sprite_box(owner);
    const std::vector<Shape> default_shapes{Shape{}};
    const std::vector<Shape>& shapes = def.shapes.empty() ? default_shapes : def.shapes;
    if (shapes.size() > 1) has_multi_fixture_bodies_ = true;

    // Every shape is checked before the body exists, so a bad one leaves nothing behind.
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    const float s = float(scale_);
    double area_m2 = 0;
    for (const Shape& sh : shapes) {
        switch (sh.type) {
            case Shape::Type::Box: {
                const ResolvedBox r = resolve_box(sh, sb, owner);
                area_m2 += r.w * scale_ * r.h * scale_;
                // Below this the solver's contact skin is larger than the shape itself.
                if (r.w * scale_ < 2 * b2_linearSlop || r.h * scale_ < 2 * b2_linearSlop)
                    throw DataError(owner_name(owner) + ": body box too small");
                b2PolygonShape p;
                p.SetAsBox(float(r.w / 2) * s, float(r.h / 2) * s, b2Vec2(float(r.cx) * s, float(r.cy) * s), 0);
                polygons.push_back(p);
                break;
            }
            case Shape::Type::Circle: {
                double cx = sh.ox, cy = sh.oy, radius = sh.r;
                if (radius == 0) {
                    if (!sb.present)
                        throw DataError(owner_name(owner) + ": a circle of radius 0 needs a sprite with a collision box");
                    radius = std::max(sb.w, sb.h) / 2;
                    cx += sb.cx;
                    cy += sb.cy;
                }
                if (radius * scale_ < b2_linearSlop) throw DataError(owner_name(owner) + ": body circle too small");
                area_m2 += b2_pi * radius * scale_ * radius * scale_;
                b2CircleShape c;
                c.m_radius = float(radius) * s;
                c.m_p.Set(float(cx) * s, float(cy) * s);
                circles.push_back(c);
                break;
            }
            case Shape::Type::Polygon: {
                if (sh.points.size() < 3 || sh.points.size() > size_t(b2_maxPolygonVertices))
                    throw DataError(owner_name(owner) + ": a body polygon needs 3 to " +
                                    std::to_string(b2_maxPolygonVertices) + " points");
                std::vector<b2Vec2> v;
                v.reserve(sh.points.size());
                for (auto [px, py] : sh.points) v.emplace_back(float(px) * s, float(py) * s);
                const double twice = std::abs(twice_area(v));
                // Box2D would quietly swap a degenerate polygon for a 2 m box.
                if (twice < 2 * b2_linearSlop * b2_linearSlop)
                    throw DataError(owner_name(owner) + ": body polygon has no area");
                area_m2 += twice / 2;
                b2PolygonShape p;
                p.Set(v.data(), int32(v.size()));
                polygons.push_back(p);
                break;
            }
        }
    }

    // A mass stands in for the density over the shapes' area, worked out in double precision, so a
    // mass reads exactly as the density a mission would have worked out by hand from its box.
    const double density = def.mass > 0 ? def.mass / area_m2 : def.density;

    b2Body* b = world_->CreateBody(&bd);
    b2FixtureDef fd;
    fd.density = float(density);
    fd.friction = float(def.friction);
    fd.restitution = float(def.restitution);
    fd.isSensor = def.sensor;
    fd.filter.categoryBits = def.category;
    fd.filter.maskBits = def.mask;
    fd.filter.groupIndex = def.group;
    for (const b2PolygonShape& p : polygons) {
        fd.shape = &p;
        b->CreateFixture(&fd);
    }
    for (const b2CircleShape& c : circles) {
        fd.shape = &c;
        b->CreateFixture(&fd);
    }
    auto body = std::make_unique<Body>(*this, owner, b);
    body->mark_synced();
    return body;
}

void PhysicsWorld::step(const std::vector<Instance*>& with_bodies) {
    const float s = float(scale_);
    double substeps = 1;
    for (Instance* i : with_bodies) {
        Body& body = i->body();
        b2Body* b = body.b_;
        if (i->x != body.synced_x_ || i->y != body.synced_y_ || i->angle != body.synced_angle_) {
            b->SetTransform(b2Vec2(float(i->x) * s, float(i->y) * s), rotation_to_b2(-i->angle));
            // A sleeping body put somewhere new must notice it is no longer resting.
            b->SetAwake(true);
            body.mark_synced();
        }
        if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        const double move = b->GetLinearVelocity().Length() * kTimeStep / (kSubstepMargin * b2_maxTranslation);
        const double turn = std::abs(b->GetAngularVelocity()) * kTimeStep / (kSubstepMargin * b2_maxRotation);
        substeps = std::max({substeps, std::ceil(move), std::ceil(turn)});
    }
    // Written so that a NaN speed lands on the cap too.
    const int n = substeps <= kMaxSubsteps ? int(substeps) : kMaxSubsteps;
    const auto solver_start = std::chrono::steady_clock::now();
    substep_touches_.clear();
    for (int k = 0; k < n; ++k) {
        world_->Step(kTimeStep / float(n), kVelocityIterations, kPositionIterations);
        if (k + 1 < n) append_touching(substep_touches_);
    }
    solver_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - solver_start).count();

    for (Instance* i : with_bodies) {
        Body& body = i->body();
        const b2Body* b = body.b_;
        // Only the game moves these, and a sleeping body has not moved: leaving them alone keeps the
        // game's exact values instead of their single-precision echo.
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
        const b2Vec2& p = b->GetPosition();
        i->x = p.x / scale_;
        i->y = p.y / scale_;
        i->angle = -rotation_from_b2(b->GetAngle());
        body.mark_synced();
    }
}

void PhysicsWorld::append_touching(std::vector<std::pair<Instance*, Instance*>>& out) const {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        auto* a = reinterpret_cast<Instance*>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto* b = reinterpret_cast<Instance*>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        if (a->id() > b->id()) std::swap(a, b);
        out.emplace_back(a, b);
    }
}

void PhysicsWorld::forget_touches_of(const Instance& owner) {
    std::erase_if(substep_touches_, [&](const auto& p) { return p.first == &owner || p.second == &owner; });
}

std::vector<std::pair<Instance*, Instance*>> PhysicsWorld::touching_pairs() const {
    std::vector<std::pair<Instance*, Instance*>> pairs;
    pairs.reserve(size_t(world_->GetContactCount()) + substep_touches_.size());
    pairs.insert(pairs.end(), substep_touches_.begin(), substep_touches_.end());
    append_touching(pairs);
    // Box2D's contact list is already in a deterministic order; only bodies with several fixtures,
    // or a step split into sub-steps, can report one pair twice, and only then is the sort worth
    // its cost.
    if (!has_multi_fixture_bodies_ && substep_touches_.empty()) return pairs;
    // Several fixtures of one pair touch through several contacts; the game hears of the pair once.
    auto by_ids = [](const auto& p, const auto& q) {
        return std::pair(p.first->id(), p.second->id()) < std::pair(q.first->id(), q.second->id());
    };
    std::sort(pairs.begin(), pairs.end(), by_ids);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// ---------------------------------------------------------------- joints

namespace {
void check_pair(const Body& a, const Body& b) {
    if (&a == &b) throw DataError(owner_name(a.owner()) + ": a joint needs two different bodies");
}
}  // namespace

JointId PhysicsWorld::add_joint(b2Joint* j) {
    const int id = joints_->next_id++;
    j->GetUserData().pointer = uintptr_t(id);
    joints_->by_id.emplace(id, j);
    return JointId{id};
}

JointId PhysicsWorld::revolute(Body& a, Body& b, const RevoluteDef& d) {
    check_pair(a, b);
    b2RevoluteJointDef jd;
    jd.Initialize(a.b_, b.b_, b2Vec2(float(d.ax * scale_), float(d.ay * scale_)));
    jd.enableLimit = d.limit;
    jd.lowerAngle = rotation_to_b2(std::min(d.lower, d.upper));
    jd.upperAngle = rotation_to_b2(std::max(d.lower, d.upper));
    jd.enableMotor = d.motor;
    jd.motorSpeed = float(deg2rad(d.motor_speed) * kStepsPerSecond);
    jd.maxMotorTorque = float(d.max_torque);
    jd.collideConnected = d.collide_connected;
    return add_joint(world_->CreateJoint(&jd));
}

JointId PhysicsWorld::prismatic(Body& a, Body& b, const PrismaticDef& d) {
    check_pair(a, b);
    const double len = std::hypot(d.axis_x, d.axis_y);
    if (len == 0) throw DataError(owner_name(a.owner()) + ": a prismatic joint needs an axis");
    b2PrismaticJointDef jd;
    jd.Initialize(a.b_, b.b_, b2Vec2(float(d.ax * scale_), float(d.ay * scale_)),
                  b2Vec2(float(d.axis_x / len), float(d.axis_y / len)));
    jd.enableLimit = d.limit;
    jd.lowerTranslation = float(std::min(d.lower, d.upper) * scale_);
    jd.upperTranslation = float(std::max(d.lower, d.upper) * scale_);
    jd.enableMotor = d.motor;
    jd.motorSpeed = float(d.motor_speed * scale_ * kStepsPerSecond);
    jd.maxMotorForce = float(d.max_force);
    jd.collideConnected = d.collide_connected;
    return add_joint(world_->CreateJoint(&jd));
}

JointId PhysicsWorld::rope(Body& a, Body& b, double ax, double ay, double bx, double by, double max_length,
                           bool collide_connected) {
    DistanceDef d;
    d.ax = ax, d.ay = ay, d.bx = bx, d.by = by;
    d.length = max_length;
    d.min_length = 0;
    d.max_length = max_length;
    d.collide_connected = collide_connected;
    return distance(a, b, d);
}

JointId PhysicsWorld::distance(Body& a, Body& b, const DistanceDef& d) {
    check_pair(a, b);
    b2DistanceJointDef jd;
    jd.Initialize(a.b_, b.b_, b2Vec2(float(d.ax * scale_), float(d.ay * scale_)),
                  b2Vec2(float(d.bx * scale_), float(d.by * scale_)));
    // Initialize measured the present distance; the rest only overrides what was asked for.
    if (d.length >= 0) jd.length = float(d.length * scale_);
    const float min_len = d.min_length >= 0 ? float(d.min_length * scale_) : jd.length;
    const float max_len = d.max_length >= 0 ? float(d.max_length * scale_) : jd.length;
    jd.minLength = std::min(min_len, max_len);
    jd.maxLength = std::max(min_len, max_len);
    if (d.frequency > 0) b2LinearStiffness(jd.stiffness, jd.damping, float(d.frequency), float(d.damping), a.b_, b.b_);
    jd.collideConnected = d.collide_connected;
    return add_joint(world_->CreateJoint(&jd));
}

JointId PhysicsWorld::weld(Body& a, Body& b, const WeldDef& d) {
    check_pair(a, b);
    b2WeldJointDef jd;
    jd.Initialize(a.b_, b.b_, b2Vec2(float(d.ax * scale_), float(d.ay * scale_)));
    if (d.frequency > 0) b2AngularStiffness(jd.stiffness, jd.damping, float(d.frequency), float(d.damping), a.b_, b.b_);
    jd.collideConnected = d.collide_connected;
    return add_joint(world_->CreateJoint(&jd));
}

b2Joint* PhysicsWorld::raw_joint(JointId j) const {
    auto it = joints_->by_id.find(j.value);
    return it == joints_->by_id.end() ? nullptr : it->second;
}

bool PhysicsWorld::joint_exists(JointId j) const { return raw_joint(j) != nullptr; }

void PhysicsWorld::destroy_joint(JointId j) {
    b2Joint* raw = raw_joint(j);
    if (!raw) return;
    joints_->by_id.erase(j.value);
    world_->DestroyJoint(raw);
}

void PhysicsWorld::set_motor_speed(JointId j, double speed) {
    b2Joint* raw = raw_joint(j);
    if (!raw) return;
    if (raw->GetType() == e_revoluteJoint)
        static_cast<b2RevoluteJoint*>(raw)->SetMotorSpeed(float(deg2rad(speed) * kStepsPerSecond));
    else if (raw->GetType() == e_prismaticJoint)
        static_cast<b2PrismaticJoint*>(raw)->SetMotorSpeed(float(speed * scale_ * kStepsPerSecond));
}

// ---------------------------------------------------------------- body

Body::~Body() {
    world_.forget_touches_of(owner_);
    world_.world_->DestroyBody(b_);
}

void Body::mark_synced() {
    synced_x_ = owner_.x;
    synced_y_ = owner_.y;
    synced_angle_ = owner_.angle;
}

void Body::set_position(double x, double y) {
    const float s = float(world_.scale_);
    b_->SetTransform(b2Vec2(float(x) * s, float(y) * s), b_->GetAngle());
    b_->SetAwake(true);
    owner_.x = synced_x_ = x;
    owner_.y = synced_y_ = y;
    // An angle the game wrote but has not synced yet still reaches the body at the next step.
}

void Body::set_rotation(double degrees_cw) {
    b_->SetTransform(b_->GetPosition(), rotation_to_b2(degrees_cw));
    b_->SetAwake(true);
    owner_.angle = synced_angle_ = -degrees_cw;
    // Likewise a position the game wrote but has not synced yet.
}

double Body::rotation() const { return rotation_from_b2(b_->GetAngle()); }

void Body::set_velocity(double vx, double vy) {
    const double k = world_.scale_ * kStepsPerSecond;
    b_->SetLinearVelocity(b2Vec2(float(vx * k), float(vy * k)));
    // Box2D wakes the body only for a non-zero velocity; stopping a body must hold too.
    b_->SetAwake(true);
}

double Body::vx() const { return b_->GetLinearVelocity().x / (world_.scale_ * kStepsPerSecond); }
double Body::vy() const { return b_->GetLinearVelocity().y / (world_.scale_ * kStepsPerSecond); }

void Body::set_angular_velocity(double deg_per_step_cw) {
    b_->SetAngularVelocity(float(deg2rad(deg_per_step_cw) * kStepsPerSecond));
    b_->SetAwake(true);
}

double Body::angular_velocity() const { return rad2deg(b_->GetAngularVelocity()) / kStepsPerSecond; }

void Body::apply_impulse(double px, double py, double ix, double iy) {
    const double s = world_.scale_;
    b_->ApplyLinearImpulse(b2Vec2(float(ix), float(iy)), b2Vec2(float(px * s), float(py * s)), true);
}

void Body::apply_local_impulse(double ix, double iy) { b_->ApplyLinearImpulseToCenter(b2Vec2(float(ix), float(iy)), true); }

void Body::apply_force(double px, double py, double fx, double fy) {
    const double s = world_.scale_;
    b_->ApplyForce(b2Vec2(float(fx), float(fy)), b2Vec2(float(px * s), float(py * s)), true);
}

void Body::apply_torque(double t) { b_->ApplyTorque(float(t), true); }
void Body::apply_angular_impulse(double i) { b_->ApplyAngularImpulse(float(i), true); }

void Body::set_fixed_rotation(bool on) { b_->SetFixedRotation(on); }
void Body::set_bullet(bool on) { b_->SetBullet(on); }
void Body::set_active(bool on) { b_->SetEnabled(on); }
bool Body::active() const { return b_->IsEnabled(); }
void Body::set_type(BodyDef::Type t) { b_->SetType(to_b2(t)); }

void Body::set_gravity_scale(double s) {
    b_->SetGravityScale(float(s));
    b_->SetAwake(true);
}

void Body::set_sensor(bool on) {
    for (b2Fixture* f = b_->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
}

double Body::mass() const { return b_->GetMass(); }

}  // namespace eng
