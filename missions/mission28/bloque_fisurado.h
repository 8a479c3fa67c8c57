#pragma once
// The cracked block set in the upper floor over the bomb. It holds nothing up and falls nowhere until
// the skeleton has walked past it; then it drops through its gap onto the bomb below.
#include "engine/instance.h"

class bloque_fisurado : public eng::Instance {
public:
    // From its box to the skeleton's, with the skeleton to its right.
    static constexpr double kWakeReach = 40;

    void create() override;
    void step() override;
};
