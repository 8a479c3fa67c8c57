#include "missions/mission28/bloque_fisurado.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission28/skeleton_28.h"

namespace {
// A little narrower than the gap it fills and the pit it falls into, so it drops clear of their
// edges; as tall as the floor is thick, so it fills the pit level with the floor.
constexpr double kBodyWidth = 36, kBodyHeight = 36;
}  // namespace

void bloque_fisurado::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::box(kBodyWidth, kBodyHeight)};
    def.friction = 0.6;
    def.restitution = 0;  // it lands in the pit and stays
    def.fixed_rotation = true;
    def.active = false;
    set_body(game().physics().make_body(*this, def));
}

void bloque_fisurado::step() {
    const skeleton_28* skeleton = game().first<skeleton_28>();
    if (skeleton && skeleton->x > x && distance_to(*skeleton) < kWakeReach) body().set_active(true);
}
