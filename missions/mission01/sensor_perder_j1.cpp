/*
 * Gives the instance a static sensor body when it is created.
 */
#include "missions/mission01/sensor_perder_j1.h"

#include "core/surfaces.h"
#include "engine/game.h"

void sensor_perder_j1::create() {
    give_static_body(*this, /*sensor=*/true);
}
