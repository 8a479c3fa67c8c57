/*
 * Gives a goal post a static round body with some bounce in it.
 */
#include "missions/mission03/arco_j3.h"

#include "engine/game.h"

void palo_j3::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.restitution = 0.5;
    set_body(game().physics().make_body(*this, def));
}
