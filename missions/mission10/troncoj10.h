#pragma once
#include "engine/instance.h"

// A log floating on the river, turning slowly on the spot. The frog sits on it, and it holds still
// while the frog charges a jump from it. Its body is a sensor: the frog is set onto logs, it never
// bumps into them.
class troncoj10 : public eng::Instance {
public:
    static constexpr double kTurn = 1;  // degrees clockwise a step

    int quieto = 0;  // 1 while the frog charges on it

    void create() override;
    void step() override;
    void draw(eng::Canvas& c) override;
};
