#pragma once
// The two beacons at the ends of the gunner's track: reaching one turns him back. Sensors, so he
// turns as he reaches a beacon instead of being shoved back by it.
#include "kit/sensor_zone.h"

class limite_izquierdo_new : public sensor_zone {};

class limite_derecho_new : public sensor_zone {};
