#pragma once
// The doctor: he walks right while the screen is held and stops when it is let go. His score is
// how far he has come from where he set out; a bomb that reaches him loses the mission.
#include "engine/instance.h"

class doctor18 : public eng::Instance {
public:
    static constexpr double kWalkStep = 6;  // units per step
    static constexpr double kWalkAnim = 0.2;
    // The score counts hundreds of units from this x, on his own line.
    static constexpr double kStartX = 100;

    double llegue = 0;  // 1 once he has reached the sick man

    void create() override;
    void step() override;
    void touch_hold() override;
    void touch_release() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
