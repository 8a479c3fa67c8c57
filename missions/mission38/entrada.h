#pragma once
#include "engine/instance.h"

// The level's controller: it sets the doors and the ground still when the maze opens, and shakes the
// view (with the rumble of the doors) while anything says the ground shakes.
class entrada : public eng::Instance {
public:
    static constexpr double kShake = 2;        // units either way
    static constexpr int kKeyShakeSteps = 45;  // as long as a door takes to move

    double xxv = 0, yyv = 0;  // where the view rests

    void create() override;
    void timer(int index) override;
    void step() override;
    void key_t() override;
};
