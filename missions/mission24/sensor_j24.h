#pragma once
// A checkpoint: a band of light across the cave from roof to floor, so the bat cannot fly past it
// without passing through. The bat takes its number as its score; the last one, numbered 10, is
// the way out and shows as such (frame 1).
#include "kit/sensor_zone.h"

class sensor_j24 : public sensor_zone {
public:
    static constexpr int kWayOut = 1;

    double minumero = 2;

    void draw(eng::Canvas& c) override;
};
