#pragma once
// A star drifting right to left across the night, turning as it goes. Mission 57 places it too,
// and there a star that leaves is replaced, so that its star field never runs out.
#include "engine/instance.h"

class estrellasss : public eng::Instance {
public:
    static constexpr double kGoneLeftOf = -50;
    static constexpr double kReplacedAtX = 1350;
    static constexpr double kSpin = 2;  // degrees per step

    double velocidad = 0;  // units per step, to the left

    void create() override;
    void step() override;
    void removal() override;
};
