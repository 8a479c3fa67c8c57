#pragma once
#include "missions/mission40/overtaken_vehicle.h"

// A truck to overtake: slower than the cars, and long, so it takes a while to get past.
class camionpasar : public overtaken_vehicle {
protected:
    double speed() const override { return 3; }
    std::span<const int> paint_frames() const override {
        static constexpr int kPaints[] = {0, 1};
        return kPaints;
    }
};
