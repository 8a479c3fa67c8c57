/*
 * Gives instances a static physics body; surface_block does so in create(), as a solid one.
 */
#include "core/surfaces.h"

#include "engine/game.h"

void give_static_body(eng::Instance& i, bool sensor) {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.sensor = sensor;
    def.friction = 0.6;
    i.set_body(i.game().physics().make_body(i, def));
}

void surface_block::create() {
    give_static_body(*this);
}
