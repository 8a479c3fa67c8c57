#pragma once
#include "engine/instance.h"

// A skydiver drifting down under his canopy, swaying from side to side. The plane rescues him by
// touching him; the sea takes him, and the mission with him, if it does not.
class hombrecito_av : public eng::Instance {
public:
    static constexpr double kSway = 0.5;      // degrees a step
    static constexpr double kSwayLimit = 25;  // degrees either side
    static constexpr double kShift = 50;      // units a placed skydiver may start aside
    static constexpr int kSplashDrops = 15;

    int girar = 0;  // 0 swinging one way, 1 the other
    int mover = 0;  // 0 where placed, 1 shifted left, 2 shifted right

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
};
