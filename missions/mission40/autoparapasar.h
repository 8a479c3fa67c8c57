#pragma once
#include "missions/mission40/overtaken_vehicle.h"

// A car to overtake, in one of three paints.
class autoparapasar : public overtaken_vehicle {
protected:
    double speed() const override { return 4; }
    std::span<const int> paint_frames() const override {
        static constexpr int kPaints[] = {1, 2, 3};
        return kPaints;
    }
};
