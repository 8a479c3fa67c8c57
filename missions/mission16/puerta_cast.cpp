#include "missions/mission16/puerta_cast.h"

void puerta_cast::create() {
    sensor_zone::create();
    frame = puerta == 0 ? kOpen : kShut;
}

void puerta_cast::step() {
    frame = puerta == 0 ? kOpen : kShut;
}
