/*
 * Sets up the exit door as a still image on a static sensor body.
 */
#include "missions/mission09/puerta_exit.h"

#include "core/surfaces.h"

void puerta_exit::create() {
    set_sprite("spr_puerta_exit");
    anim_speed = 0;
    depth = 1;  // behind the agent
    give_static_body(*this, true);
}
