#pragma once
#include "engine/instance.h"

// A log standing on end on the stand, up for half a second unless a punch breaks it first.
class tronco_box : public eng::Instance {
public:
    static constexpr int kShownSteps = 30;

    void create() override { set_timer(0, kShownSteps); }
    void timer(int index) override {
        if (index == 0) destroy();
    }
};
