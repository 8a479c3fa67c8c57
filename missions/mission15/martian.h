#pragma once
// A martian ship crossing the sky from right to left: a blue one hit scores, a red one hit costs a
// point.
#include "engine/instance.h"

class martian : public eng::Instance {
public:
    static constexpr double kGoneLeftOf = -60;
    static constexpr int kBurst = 20;

    double velocidad = 0;  // units per step, to the left

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;

    bool red() const;

private:
    void pick_anim_speed();
};
