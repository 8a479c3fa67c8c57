#pragma once
// The player: he stands on the court under the balls and can only jump straight up, on a rail
// that holds him to the floor he stands on.
#include "engine/instance.h"

class player_42 : public eng::Instance {
public:
    static constexpr double kJump = 5;       // N·s, upward
    static constexpr double kMassKg = 0.52;  // gives a jump of about 130 units
    static constexpr double kInTheAir = 5;   // units above the floor that show the jumping frame

    int juntasolido = 0;

    void create() override;
    void step() override;
    void touch_press() override;
};
