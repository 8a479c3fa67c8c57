#include "missions/mission03/arco_j3.h"

#include "core/surfaces.h"
#include "engine/game.h"

namespace {
// Over the ball and the players, so that a ball in the goal lies behind the mesh.
constexpr int kNetDepth = -10;
}  // namespace

void palo_j3::create() {
    set_sprite("spr_palo_j3");
    anim_speed = 0;
    depth = kNetDepth - 1;
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.restitution = 0.5;
    set_body(game().physics().make_body(*this, def));
}

void arco_j3::create() {
    set_sprite("spr_arco_j3");
    anim_speed = 0;
    depth = kNetDepth;
    give_static_body(*this, true);
}
