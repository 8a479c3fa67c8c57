#pragma once
// A monster: it walks in from the right through pillars and swordsman alike; a sword kills it,
// and one that gets past the left edge loses the mission.
#include "engine/instance.h"

class enemigo36 : public eng::Instance {
public:
    static constexpr double kWalk = 3;  // units per step
    static constexpr double kGotPast = -30;
    static constexpr double kFeet = 55;  // below its position

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
