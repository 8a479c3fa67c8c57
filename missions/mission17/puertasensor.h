#pragma once
#include "kit/sensor_zone.h"

// The castle door: whoever walks into it has arrived. It also sends the walkers out, one at a
// time: as soon as none is on the field, the next, good or bad, sets off from beyond the right edge.
class puertasensor : public sensor_zone {
public:
    static constexpr double kStartX = 1300, kStartY = 500;

    void step() override;
};
