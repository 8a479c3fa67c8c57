/*
 * The frame is the lock: closed here, opened by the button.
 */
#include "missions/mission28/puerta_gana28.h"

void puerta_gana28::create() {
    sensor_zone::create();
    frame = kClosed;
}
