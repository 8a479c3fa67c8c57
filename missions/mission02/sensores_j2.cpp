/*
 * Hides the gate and gives it a static sensor body.
 */
#include "missions/mission02/sensores_j2.h"

#include "core/surfaces.h"
#include "engine/game.h"

void sensor_j2::create() {
    visible = false;
    give_static_body(*this, /*sensor=*/true);
}
