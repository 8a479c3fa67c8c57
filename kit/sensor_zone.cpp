/*
 * Hides the zone if asked, then gives it its sensor body.
 */
#include "kit/sensor_zone.h"

#include "core/surfaces.h"
#include "engine/game.h"

void sensor_zone::create() {
    if (shown_ == Shown::no) visible = false;
    give_static_body(*this, /*sensor=*/true);
}
