#pragma once
#include "engine/instance.h"

// The player's car. It never stops sliding sideways; a press sends it the other way. The road
// scrolls under it, so the vehicles around it are what seems to move.
class automio : public eng::Instance {
public:
    static constexpr double kSideSpeed = 4;    // units a step
    static constexpr double kRoadScroll = 10;  // units a step the road runs under it
    static constexpr int kScrolledLayers = 2;  // the asphalt and the verges

    int direccion = 0;  // 1 moving right, 0 left

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;
};
