#pragma once
// A bomb: it falls spinning, its fuse spitting sparks, and bursts on the ground. Its shadow on the
// doctor's ground grows and darkens as it comes down, so the player sees where it will land.
#include "engine/instance.h"

class bomba18 : public eng::Instance {
public:
    // The spin it is given as it is let go, N·m·s either way.
    static constexpr double kSpin = 1;
    static constexpr double kSparkSpread = 15;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
