#pragma once
#include "kit/sensor_zone.h"

// The water in the tank: a bucket dipped into it comes out full. A sensor, so the bucket goes in.
class aljibe_inf : public sensor_zone {
public:
    void create() override {
        // Made at the tank's own place, half as tall as its art, it fills the tank's lower part.
        yscale = 0.5;
        sensor_zone::create();
    }
};
