#pragma once
// Larry, the friend on the right: whenever no ball is in play he throws one in a high arc over
// the player's head, looking again every two seconds.
#include "engine/instance.h"

class gordolanza : public eng::Instance {
public:
    static constexpr int kFirstLook = 30;  // steps
    static constexpr int kLookEvery = 120;
    static constexpr double kThrowSpeed = 0.2;  // frames a step
    static constexpr int kArmDown = 2;

    void create() override;
    void timer(int index) override;
    void animation_end() override;
};
