#include "missions/mission01/sensor_perder_j1.h"

#include "engine/game.h"

void sensor_perder_j1::create() {
    set_sprite("spr_zona_perder_j1");
    anim_speed = 0;
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.sensor = true;
    set_body(game().physics().make_body(*this, def));
}
