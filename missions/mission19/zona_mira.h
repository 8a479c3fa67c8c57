#pragma once
#include "engine/instance.h"

// A zone of the gauge. A shot that scores on it hides it for a moment (the cowboy sets `invisible`
// and its timer 0), then it fades back in. Both zones do this, so a hit reads the same on either.
class zona_mira : public eng::Instance {
public:
    static constexpr double kFadeIn = 0.05;  // opacity per step

    int invisible = 0;

    void step() override;
    void timer(int index) override;
    // What a scoring shot does to the zone it lands on.
    void hide_for(int steps);
};

// The wide zone: a shot on it scores one.
class mira_amarillo : public zona_mira {};

// The narrow zone in its middle: a shot on it scores two.
class mira_verde : public zona_mira {};
