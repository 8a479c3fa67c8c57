/*
 * Keeps a weapon's invisible copy on its weapon: a weightless round sensor, placed anew by each
 * ride() and gone once the weapon is.
 */
#include "kit/armed_copy.h"

#include <algorithm>

#include "engine/physics.h"
#include "engine/render/sprites.h"

namespace kit {

void armed_copy::create() {
    visible = false;
    eng::BodyDef def;
    def.sensor = true;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    // The longer side sets the circle: a 40 by 24 box gives radius 23, no sprite just kReach.
    const double side = sprite ? std::max(sprite->box.r - sprite->box.l, sprite->box.b - sprite->box.t) : 0;
    def.shapes = {eng::Shape::circle(side / 2 + kReach)};
    set_body(game().physics().make_body(*this, def));
}

void armed_copy::step() {
    // Looked up by id each step, so no pointer to a removed weapon is kept.
    const eng::Instance* weapon = game().find_id(weapon_);
    if (!weapon || !weapon->alive()) destroy();
}

void armed_copy::ride(eng::Instance& weapon) {
    body().set_position(weapon.x, weapon.y);
    if (weapon.has_body()) body().set_velocity(weapon.body().vx(), weapon.body().vy());
}

void drop_copy(eng::Game& g, int copy_id) {
    if (eng::Instance* copy = g.find_id(copy_id)) copy->destroy();
}

}  // namespace kit
