/*
 * Builds the square physics body of a debris piece from its drawn scale and hands it to the
 * effect.
 */
#include "kit/debris_body.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"

namespace kit {

void give_debris_body(eng::Instance& effect, const DebrisBody& settings) {
    eng::PhysicsWorld& world = effect.game().physics();
    const double scale = std::max(std::abs(effect.xscale), std::abs(effect.yscale));
    // The larger axis sets the square's side, and the floor of 1 unit keeps a tiny scale from
    // giving an empty box.
    const double side = std::max(1.0, settings.side * scale);
    const double side_m = settings.side * world.scale();
    eng::BodyDef def;
    def.shapes = {eng::Shape::box(side, side)};
    // Density comes from the unscaled side, so mass follows area: 0.1 kg at scale 1 becomes 0.4 kg
    // at scale 2.
    def.density = settings.mass / (side_m * side_m);
    def.friction = 0.4;
    def.restitution = 0.3;
    def.linear_damping = settings.damping;
    def.angular_damping = settings.angular_damping;
    def.category = kDebrisCategory;
    // 0x7FFF meets every category but debris; 0 meets none.
    def.mask = settings.hits_scene ? uint16_t(0xFFFF & ~kDebrisCategory) : uint16_t(0);
    effect.set_body(world.make_body(effect, def));
}

}  // namespace kit
