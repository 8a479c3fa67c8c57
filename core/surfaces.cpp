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

void surface_block::apply(const eng::Properties& values) {
    visible = values.number("visible", 1) != 0;
}

void solido::create() {
    set_sprite("spr_solido");
    surface_block::create();
}

void superficie::create() {
    set_sprite("spr_superficie");
    surface_block::create();
}

void borde::create() {
    set_sprite("spr_borde");
    surface_block::create();
}
