#pragma once
// The way out beyond the last platform: a sensor, so the agent walks into it rather than bumping.
#include "kit/sensor_zone.h"

class puerta_exit : public sensor_zone {
public:
    double puntaje = 5;
};
