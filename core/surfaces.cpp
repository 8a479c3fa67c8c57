#include "core/surfaces.h"

#include "engine/game.h"

void surface_block::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.friction = 0.6;
    set_body(game().physics().make_body(*this, def));
}

void surface_block::apply(const eng::Properties& values) { visible = values.number("visible", 1) != 0; }

void solido::create() {
    set_sprite("spr_solido");
    surface_block::create();
}

void superficie::create() {
    set_sprite("spr_superficie");
    surface_block::create();
}
