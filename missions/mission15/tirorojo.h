#pragma once
// The gunner's shot: a spinning red bolt that rises until it hits a ship or leaves the sky.
#include "engine/instance.h"

class tirorojo : public eng::Instance {
public:
    static constexpr double kRise = 18;  // units per step
    static constexpr double kSpin = 16;  // degrees per step
    static constexpr double kGoneAbove = -20;

    void create() override;
    void step() override;
};
