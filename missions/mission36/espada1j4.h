#pragma once
// The thrown sword: it leaves the swordsman's hand along his arrow, spinning, flies on through
// every monster it kills and falls away, or is gone at a pillar.
#include "engine/instance.h"

class espada1j4 : public eng::Instance {
public:
    static constexpr double kThrow = 3;        // N·s along the arrow
    static constexpr double kSpin = 5;         // N·m·s, clockwise: forward over a throw to the right
    static constexpr double kMass = 1.0 / 30;  // kg: the throw leaves his hand at 15 units a step
    static constexpr double kGoneBelow = 1200;
    static constexpr double kTrailSpread = 30;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override;
};
