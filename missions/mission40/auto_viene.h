#pragma once
#include "missions/mission40/road_vehicle.h"

// An oncoming car, fast: it whooshes as it goes by.
class auto_viene : public road_vehicle {
public:
    int sone = 0;  // the whoosh has played

protected:
    double speed() const override { return 12; }
    std::span<const int> paint_frames() const override {
        static constexpr int kPaints[] = {1, 2, 3};
        return kPaints;
    }
    bool oncoming() const override { return true; }
    void below_player() override;
};
