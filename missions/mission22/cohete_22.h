#pragma once
// A rocket: launched to the left, it flies flat at the knight. Struck down or hitting him, it
// bursts where it is; one that leaves the scene just goes.
#include "engine/instance.h"

class cohete_22 : public eng::Instance {
public:
    static constexpr double kLaunchX = -8, kLaunchY = 0;  // N·s
    static constexpr double kScale = 3;
    // Units per step the launch gives it: fast enough to be a threat from across the field, slow
    // enough that it spends some sixteen steps within the knight's reach.
    static constexpr double kCruise = 6;

    void create() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override { destroy(); }
    void removal() override;
};
