#pragma once
// The way out at the top: a sensor, so the runner goes through it rather than bumping into it.
#include "kit/sensor_zone.h"

class puerta_41 : public sensor_zone {};
