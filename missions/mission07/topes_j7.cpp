#include "missions/mission07/topes_j7.h"

#include "core/surfaces.h"
#include "engine/game.h"

void tope_j7::create() {
    set_sprite(sprite_name());
    anim_speed = 0;
    // A sensor: the cart turns as it reaches the stop instead of being shoved back by it.
    give_static_body(*this, /*sensor=*/true);
}
