#pragma once
// The hand over the table. A press swings it down onto the target: ten steps later the table
// shakes, and in the step its flat-hand frame first shows, whatever lies under it is squashed.
#include "engine/instance.h"

class mano : public eng::Instance {
public:
    static constexpr int kImpactFrame = 2;
    static constexpr double kImpactX = 536, kImpactY = 314;  // where the dust rises
    static constexpr double kSlamSpeed = 0.2;
    static constexpr int kShakeFrom = 10, kShakeUntil = 30, kReadyAfter = 40;  // steps from the press
    static constexpr double kShake = 5;

    int temblar = 0;
    double xxv = 0, yyv = 0;
    int puedotocar = 1;

    // True in the one step of an impact: the step in which the flat hand first shows.
    bool striking() const { return frame_reached(kImpactFrame); }

    void create() override;
    void touch_press() override;
    void step() override;
    void timer(int index) override;
    void animation_end() override { anim_speed = 0; }
    void scene_end() override { temblar = 0; }
    void draw(eng::Canvas& c) override;
};
