#pragma once
#include "engine/instance.h"

// A spear flying right at 8 units a step. Drawn pointing up and turned a quarter clockwise, it
// points the way it flies. It goes once it has flown out on the right: a spear just thrown in from
// beyond the left edge stays.
class lanza_j23 : public eng::Instance {
public:
    static constexpr double kFlight = 8;        // units per step
    static constexpr double kTurn = 90;         // body rotation, degrees clockwise
    static constexpr double kGoneBeyond = 100;  // out of the scene past this x, it goes

    void create() override;
    void step() override;
    void outside_scene() override;
};
