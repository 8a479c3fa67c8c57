#pragma once
// A spring: it throws the runner up and back to the left, then needs a second to wind again.
#include "engine/instance.h"

class bouncer_41 : public eng::Instance {
public:
    static constexpr double kThrowX = -0.4, kThrowY = -2;  // N·s at the runner
    static constexpr double kRewind = 60;                  // steps
    static constexpr double kAnim = 0.2;

    double puedesaltar = 1;  // 1 while it may throw

    void create() override;
    void contact(eng::Instance& other) override;
    void timer(int index) override;
    void animation_end() override;
};
