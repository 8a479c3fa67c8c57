#pragma once
// A castle door: open (frame 0) while `puerta` is 0, shut (frame 1) otherwise. A sensor, so a
// runner passes through it; the runners of the missions that use it decide what the open one does.
#include "kit/sensor_zone.h"

class puerta_cast : public sensor_zone {
public:
    static constexpr int kOpen = 0, kShut = 1;

    double puerta = 0;

    static eng::Fields fields() { return {eng::field("puerta", &puerta_cast::puerta)}; }
    void step() override;
};
