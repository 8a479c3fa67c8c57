#pragma once
// A balloon, yellow, light green or violet, sinking slowly through the sky. An arrow pops it once
// it is on screen.
#include "engine/instance.h"

class globorojo : public eng::Instance {
public:
    static constexpr double kPoppableBelow = 5;  // its y must be past this
    static constexpr double kGoneBelow = 1500;
    static constexpr int kPieces = 20;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
