#pragma once
// The castle's cannon: every press fires a ball to the right, with no limit on shots.
#include "engine/instance.h"

class tanquej17 : public eng::Instance {
public:
    static constexpr double kScale = 2;
    static constexpr double kFiringSpeed = 0.1;  // frames per step of the recoil

    void create() override;
    void step() override;
    void touch_press() override;
    void animation_end() override;
};
