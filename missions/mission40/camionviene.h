#pragma once
#include "missions/mission40/road_vehicle.h"

// An oncoming truck, slow and heavy, in the far lane.
class camionviene : public road_vehicle {
protected:
    double speed() const override { return 6; }
    std::span<const int> paint_frames() const override {
        static constexpr int kPaints[] = {0, 1};
        return kPaints;
    }
    bool oncoming() const override { return true; }
};
