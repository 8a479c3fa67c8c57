#include "missions/mission01/sensor_perder_j1.h"

#include "core/surfaces.h"
#include "engine/game.h"

void sensor_perder_j1::create() {
    set_sprite("spr_zona_perder_j1");
    anim_speed = 0;
    give_static_body(*this, /*sensor=*/true);
}
