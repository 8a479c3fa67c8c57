#pragma once
#include "engine/instance.h"

// The zombie: one shambling stride per tap. Once its hands are on the human it kneels and feeds,
// and every bite it finishes scores.
class zombi1 : public eng::Instance {
public:
    static constexpr double kStride = 8;        // units per tap
    static constexpr double kFeedSpeed = 0.15;  // frames per step of the feeding loop
    static constexpr double kTapGain = 0.3;     // the footstep is soft: players tap it many times a second
    static constexpr int kPointsPerBite = 2;

    int atacando = 0;  // 1 once it has reached the human

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void animation_end() override;
    void draw(eng::Canvas& c) override;
};
