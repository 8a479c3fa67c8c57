#pragma once
// A spear trap in the ground: it shoots straight up once the ninja comes within reach and scores
// when it leaves the top of the scene while he lives. Its box is the trap's mouth, wider than the
// shaft, so a ninja sees it fire a few steps before he would run into it; only the shaft kills.
#include "engine/instance.h"

class lanza : public eng::Instance {
public:
    static constexpr double kRise = 10;   // units per step
    static constexpr double kReach = 10;  // from its box to the ninja's
    static constexpr double kShaftWidth = 10, kShaftLength = 170;

    double subir = 0;
    double sone = 0;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override;
    void draw(eng::Canvas& c) override;
};
