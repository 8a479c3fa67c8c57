/*
 * Ties the mission's three kinds to their names, sprites and starting animation speeds.
 */
#include "missions/mission08/mission08.h"
#include "missions/mission08/puertacasaj8.h"
#include "missions/mission08/victima.h"
#include "missions/mission08/zombi1.h"

void register_mission08(eng::KindRegistry& kinds) {
    kinds.add<victima>("victima", {.sprite = "spr_victima", .anim_speed = victima::kAnimSpeed});
    // Its legs move only with the taps.
    kinds.add<zombi1>("zombi1", {.sprite = "spr_zombi1", .anim_speed = 0});
    // The door's frame is its open-or-shut state, so it must not animate.
    kinds.add<puertacasaj8>("puertacasaj8", {.sprite = "spr_puertacasaj8", .anim_speed = 0});
}
