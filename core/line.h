#pragma once
#include "engine/instance.h"

// A thin scan line that drifts down the screen with a jitter, now and then as a zigzag. When it
// has left the bottom a new one starts at the top, so one line keeps running.
class line : public eng::Instance {
public:
    static constexpr double kBottom = 730;
    double velocidad = 2;  // downward speed, units per step
    int zigzag = 0;        // this step's random pick, 0 … 5; 1 draws the zigzag

    void create() override;
    void step() override;
    void removal() override;
};
