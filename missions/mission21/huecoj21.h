#pragma once
#include "engine/instance.h"

// The hole in the middle of the board. A token falls in once its centre is over the hole's mouth,
// so its sensor is the mouth less a token's radius. It keeps the score: ten blue tokens in wins.
class huecoj21 : public eng::Instance {
public:
    static constexpr double kMouthRadius = 48;
    static constexpr double kTokenRadius = 22;
    static constexpr double kCatchRadius = kMouthRadius - kTokenRadius;

    void create() override;
    void step() override;
};
