#include "kit/sensor_zone.h"

#include "core/surfaces.h"
#include "engine/game.h"

void sensor_zone::create() {
    set_sprite(look_.sprite);
    anim_speed = 0;
    depth = look_.depth;
    visible = look_.visible;
    give_static_body(*this, /*sensor=*/true);
}
