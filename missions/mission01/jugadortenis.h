#pragma once
#include "engine/instance.h"

// The player: he never stops running along the baseline, and every press sends him the other way.
class jugadortenis : public eng::Instance {
public:
    // Where he turns by himself, so that his racket still reaches a ball running along either fence.
    static constexpr double kTurnAbove = 94, kTurnBelow = 544;
    static constexpr double kRunSpeed = 8;  // units per step
    // Where every new ball is served from: the middle of the court.
    static constexpr double kServeX = 640, kServeY = 318;

    int arriba = 0;  // 1 running up, 0 running down

    void create() override;
    void step() override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void turn_at_fences();
};
