#pragma once
// The target the hand lands on, half see-through so the insects crossing it stay in sight.
#include "engine/instance.h"

class circuloj25 : public eng::Instance {
public:
    void create() override { alpha = 0.5; }
};
