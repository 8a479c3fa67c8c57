#pragma once
// The agent on the roof of the train. He keeps his place across the screen while the wagons roll
// under him, running against them; a press jumps him when he stands on something, and the ground
// between the wagons is the end of him.
#include "engine/instance.h"

class agente_corre : public eng::Instance {
public:
    static constexpr double kJumpY = -0.25;       // N·s, up
    static constexpr double kExtraWeight = 0.01;  // N, down, every step of play
    // Speeds (units per step) above which he is seen rising or falling.
    static constexpr double kStill = 0.1;
    // He may jump with ground this far under his feet, and his steps are heard this close to it.
    static constexpr double kJumpReach = 30, kStepReach = 20;
    static constexpr int kFirstStep = 5, kStepEvery = 10;
    static constexpr double kDownAlpha = 0.5;

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;
};
