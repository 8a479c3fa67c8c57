#pragma once
#include "engine/instance.h"

// Water running off a rising platform: a drop that falls, fades, and is gone on meeting the water.
class goteo_42 : public eng::Instance {
public:
    static constexpr double kFade = 0.04;
    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;

private:
    double fall_ = 0;  // units per step
};
