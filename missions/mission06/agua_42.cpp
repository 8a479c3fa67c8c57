/*
 * Sets the sea up as a fixed sensor, entered rather than bounced off.
 */
#include "missions/mission06/agua_42.h"

#include "core/surfaces.h"
#include "engine/game.h"

void agua_42::create() {
    set_sprite("spr_agua_42");
    anim_speed = 0;
    depth = -10;
    give_static_body(*this, true);
}
