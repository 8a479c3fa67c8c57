#include "missions/mission02/sensores_j2.h"

#include "engine/game.h"
#include "engine/physics.h"

void sensor_j2::create() {
    set_sprite(sprite_name());
    visible = false;
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.sensor = true;
    set_body(game().physics().make_body(*this, def));
}
