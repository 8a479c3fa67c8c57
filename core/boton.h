#pragma once
#include "engine/instance.h"

// A big on-screen button that looks pressed while a finger is anywhere on the screen: it tells the
// player that a touch anywhere is the control.
class boton : public eng::Instance {
public:
    // Frames 0 … 2 bring the button in; it rests on frame 3 of whichever look it shows.
    static constexpr double kRestingFrame = 3;

    void step() override;
    void touch_hold() override;
    void touch_release() override;
    void draw(eng::Canvas&) override {}
    void draw_screen(eng::Canvas& c) override { draw_self(c); }

private:
    void advance_frame();
};
