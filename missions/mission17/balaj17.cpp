#include "missions/mission17/balaj17.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/animated_effects.h"
#include "kit/body_effects.h"
#include "kit/debris_body.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"

namespace {
constexpr double kRadius = 12;
// Smoke and sparks of the blast: dark soot and a flash of fire.
constexpr std::string_view kMuzzleSprites[] = {"spr_part_grisoscuro", "spr_part_naranja"};
}  // namespace

void balaj17::create() {
    eng::PhysicsWorld& world = game().physics();
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(kRadius)};
    // The mass that makes the game's shot fly at cruising speed.
    def.mass = kShotX / (kCruise * world.scale() * eng::kStepsPerSecond);
    def.friction = 0;
    def.restitution = 0.2;
    def.linear_damping = 0;
    def.fixed_rotation = true;
    // The blast's own debris is born on top of it and must not brake it.
    def.mask = uint16_t(0xFFFF & ~kit::kDebrisCategory);
    set_body(world.make_body(*this, def));
    body().apply_impulse(x, y, kShotX, kShotY);
    game().create<explosion>(x, y);
    kit::burst<particulas>(*this, 20, [this](particulas& p) {
        p.set_sprite(&kit::pick_sprite(game(), kit::SpriteSet(kMuzzleSprites)));
    });
}
