#pragma once
// The gunner: he walks to and fro between the two beacons whatever the player does, launches the
// ships and the stars, and a press fires his one shot straight up.
#include "engine/instance.h"

class p1j4_2_new : public eng::Instance {
public:
    static constexpr double kWalk = 4;        // units per step
    static constexpr double kMuzzle = 50;     // his shot starts this far above him
    static constexpr double kShipLane = 288;  // the height the ships fly at
    static constexpr double kShipStartX = 1300;
    static constexpr double kStarStartX = 1400;

    double sentido = 1;  // 1 walking right, 0 left

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;

private:
    void turn_at_the_beacons();
};
