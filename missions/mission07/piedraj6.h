#pragma once
// A stone of the field: a bullet passes through it, and it shatters into two more bullets that
// fan out from the first one's course.
#include "engine/instance.h"

class piedraj6 : public eng::Instance {
public:
    static constexpr double kFan = 5;  // units per step each new bullet turns off, up and down

    void create() override;
    void contact(eng::Instance& other) override;

private:
    bool broken_ = false;  // two bullets in one step break it once
};
