#include "missions/mission07/cactusj6.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/debris_body.h"
#include "missions/mission07/field_j7.h"
#include "missions/mission07/proyectil1j6.h"

namespace {
// Light beside a bullet (a quarter of its weight): a bullet that strikes it knocks it flat and
// flies on, slowed, and the cactus springs back up. A heavy cactus would stop bullets like a wall,
// and a field of them would leave no way through to the bottles.
constexpr double kMassKg = 3;
constexpr double kRestitution = 0.6;
constexpr double kSwayHz = 2, kSwayDamping = 0.7;
// Mostly the darker pads, a third the light green chunks.
constexpr std::string_view kChunks[] = {"spr_trozo_cactus1", "spr_trozo_cactus2", "spr_trozo_cactus2"};
}  // namespace

void anclacactus::create() {
    visible = false;
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.shapes = {eng::Shape::circle(1)};
    def.sensor = true;
    def.category = 0;
    def.mask = 0;
    set_body(game().physics().make_body(*this, def));
}

void cactusj6::create() {
    field_j7::stand(*this);
    eng::PhysicsWorld& world = game().physics();
    // Its whole body from the start: a sprout is in the way for the few steps it takes to grow.
    const eng::Rect box = bbox();
    eng::BodyDef def;
    def.mass = kMassKg;
    def.friction = 0.2;
    def.restitution = kRestitution;
    def.gravity_scale = 0;
    def.linear_damping = 0.5;
    def.angular_damping = 6;  // knocked flat, it comes back up without rocking on and on
    // Only bullets and debris knock against it; its neighbours in the field never push it.
    def.mask = field_j7::kBulletCategory | kit::kDebrisCategory;
    set_body(world.make_body(*this, def));
    const double root_y = box.b;

    anclacactus* root = game().create<anclacactus>(x, y);
    root_id_ = root->id();
    eng::WeldDef weld;
    weld.ax = x;
    weld.ay = root_y;
    weld.frequency = kSwayHz;
    weld.damping = kSwayDamping;
    weld.collide_connected = false;
    world.weld(root->body(), body(), weld);

    xscale = yscale = kSprout;
}

void cactusj6::step() {
    xscale = yscale = std::min(1.0, xscale + kSprout);
    if (choques >= kHitsToFall) destroy();
}

void cactusj6::contact(eng::Instance& other) {
    if (other.is<proyectil1j6>()) choques += 1;
}

void cactusj6::removal() {
    field_j7::burst(*this, kChunks);
    if (eng::Instance* root = game().find_id(root_id_)) root->destroy();
}
