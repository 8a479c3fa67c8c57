#pragma once
#include "kit/sensor_zone.h"

// The fire on the roof. Its sensor covers the whole blaze and the roof it burns on, and keeps that
// size as the flames die down: the water lands on the burning roof whatever is left of them.
class fuegocasa : public sensor_zone {
public:
    static constexpr double kBucketsToPutOut = 5;

    void step() override { yscale = xscale; }
};
