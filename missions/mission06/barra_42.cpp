/*
 * Shows the bar as a still picture and makes no body for it.
 */
#include "missions/mission06/barra_42.h"

void barra_42::create() {
    set_sprite("spr_barra_42");
    anim_speed = 0;
    depth = 0;
}
