#pragma once
// The frog's tongue, shot out along the arrow: it stays out for ten steps, and every insect its
// shape meets in that time sticks to it.
#include "engine/instance.h"

class lengua : public eng::Instance {
public:
    static constexpr int kOut = 10;        // steps
    static constexpr double kReach = 398;  // from the mouth to the tip, as drawn

    void create() override;
    void timer(int index) override;
};
