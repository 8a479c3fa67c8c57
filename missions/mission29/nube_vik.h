#pragma once
// A cloud drifting left across the top of the sky, each of its own size and pace.
#include "engine/instance.h"

class nube_vik : public eng::Instance {
public:
    static constexpr double kGoneLeftOf = -200;

    double velocidad = 1;  // units per step to the left

    void create() override;
    void step() override;
};
