#pragma once
// The buffer stops at the two ends of the cowboy's track: touching one turns him back. Sensors,
// so the cart turns as it reaches a stop instead of being shoved back by it.
#include "kit/sensor_zone.h"

class tope_arriba_j7 : public sensor_zone {};

class tope_abajo_j7 : public sensor_zone {};
