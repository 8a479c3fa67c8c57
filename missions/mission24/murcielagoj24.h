#pragma once
// The bat. It hovers, beating its wings slowly, until the first press; from then on it flies right
// at a steady pace, sinks under the cave's gravity and beats its wings once upward at every press.
// A checkpoint it passes sets the score to the checkpoint's number; a pipe, the roof or the floor
// downs it.
#include "engine/instance.h"

class murcielagoj24 : public eng::Instance {
public:
    static constexpr double kFlight = 2;  // units per step to the right
    static constexpr double kFlapY = -4;  // N·s upward at each press
    static constexpr double kHoverAnim = 0.1;
    static constexpr double kBeatAnim = 0.2;  // one beat over the wings' frames
    static constexpr double kDownedAlpha = 0.5;
    // The view keeps the bat this far from the screen's left edge, so it sees the pipes ahead.
    static constexpr double kViewLead = 320;

    int empezo = 0;  // 1 once flying
    int choco = 0;   // 1 once downed: it never takes off again

    void create() override;
    void step() override;
    void end_step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void animation_end() override;

private:
    void follow_with_view();
};
