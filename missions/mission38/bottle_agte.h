#pragma once
#include "kit/sensor_zone.h"

// A potion on the floor: the blue one hides the agent from the guard for a while, the pink one
// shrinks him. Its frame says which.
class bottle_agte : public sensor_zone {
public:
    static constexpr int kInvisibleFrame = 0, kShrinkFrame = 1;
};
