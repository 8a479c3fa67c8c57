// TEMPORARY: replaced by the physics implementation.
#include "engine/physics.h"
#include <box2d/box2d.h>
#include "engine/instance.h"
namespace eng {
struct PhysicsWorld::Joints {};
PhysicsWorld::PhysicsWorld(double s, double gx, double gy) : scale_(s), world_(std::make_unique<b2World>(b2Vec2(float(gx), float(gy)))) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(const std::vector<Instance*>&) {}
std::vector<std::pair<Instance*, Instance*>> PhysicsWorld::touching_pairs() const { return {}; }
Body::~Body() {}
}  // namespace eng
