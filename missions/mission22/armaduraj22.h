#pragma once
// The knight. A press swings his sword: a rocket within reach is struck down and scores, but every
// swing, hit or miss, leaves him unable to swing again until a while after it ends. A rocket that
// reaches him kills him, and the mission is lost a little later.
#include "engine/instance.h"

class armaduraj22 : public eng::Instance {
public:
    // A rocket counts as within reach while the gap between their boxes is in this open range:
    // touching him, it has already hit.
    static constexpr double kReachNear = 1, kReachFar = 100;
    static constexpr double kAnimSpeed = 0.1;
    static constexpr int kRecoverySteps = 30;  // after the swing's animation, before the next
    static constexpr int kStepsToLoss = 30;
    // What a hit does to the freeze sum until the master controller works it out again.
    static constexpr double kHitFreeze = 4;

    double puedoatacar = 1;
    double perdi = 0;

    void create() override;
    void step() override;
    void touch_press() override;
    void animation_end() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;

private:
    void strike();
};
