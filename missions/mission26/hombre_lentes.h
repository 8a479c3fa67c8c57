#pragma once
// The man with the glasses: he walks right while the screen is held and stands when it is let go.
// His score is how far he has come from the start, a point every 110 units; ten points bring him
// into the doorway and win. A column that touches him crushes him and loses.
#include "engine/instance.h"

class hombre_lentes : public eng::Instance {
public:
    static constexpr double kWalk = 2;  // units per step
    static constexpr double kWalkAnim = 0.2;
    static constexpr double kStartX = 96;       // the point his progress is measured from
    static constexpr double kPointEvery = 110;  // units of progress per point
    static constexpr int kFirstStep = 30, kStepEvery = 15;

    void create() override;
    void timer(int index) override;
    void touch_hold() override;
    void touch_release() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
