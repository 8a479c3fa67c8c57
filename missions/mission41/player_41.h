#pragma once
// The runner: he runs by himself, turns back at walls and jumps on a press while he is on the
// ground; in the air his sideways speed slowly fades. Landing on a ledge shows its number.
#include "engine/instance.h"

class player_41 : public eng::Instance {
public:
    static constexpr double kRunSpeed = 2.5;  // units per step
    static constexpr double kRunAnim = 0.2;
    static constexpr double kAirDrag = 1.01;    // his sideways speed is divided by it every step aloft
    static constexpr double kGroundBelow = 30;  // how far under him a floor still counts as ground
    static constexpr double kStepEvery = 15;    // steps between footfalls
    static constexpr double kJumpImpulse = 1;   // N·s, straight up

    double direccion = 1;   // 1 runs right, 0 left
    double sonarpasos = 1;  // 1 while a floor is under his feet

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void animation_end() override;
    void end_step() override { last_drop_ = y - yprevious; }

    bool on_ground() const { return !place_free(x, y + kGroundBelow); }
    bool running() const;
    void run_sprite();
    // Moving down in this step or the last: the step he lands in may have had only a hair to fall.
    bool coming_down() const;

private:
    double last_drop_ = 0;  // units he went down in the last step
};
