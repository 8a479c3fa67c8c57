#pragma once
#include "engine/instance.h"

// The burning house. Its fire on the roof dies down with every bucket and goes out with the fifth.
class casa1 : public eng::Instance {
public:
    static constexpr double kFireAbove = 64;  // the fire sits this far above the house's centre

    int fuego = 0;  // id of its fire

    void create() override;
    void step() override;
};
