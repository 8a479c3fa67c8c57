#pragma once
#include <SDL.h>

#include "app/input_feed.h"
#include "app/step_clock.h"
#include "app/touch_input.h"
#include "engine/render/renderer.h"

namespace app {

// The window's loop, one turn at a time, so that a host that owns the loop (a browser calls back
// once per display frame) can run it as well as a plain while loop can. Everything a turn needs
// between calls lives here, not on a caller's stack.
class WindowLoop {
public:
    enum class Turn { drew, idle, quit };

    WindowLoop(InputFeed& feed, eng::Renderer& r);
    // Takes the window's events, runs the steps that real time has made due and draws the frame;
    // idle when no step was due (nothing to draw), quit once the window or the game asks to end.
    Turn tick();
    double seconds_to_next_step() const { return clock_.seconds_to_next_step(); }

private:
    InputFeed& feed_;
    eng::Renderer& r_;
    TouchInput touch_;
    StepClock clock_;
    double ticks_per_second_;
    Uint64 last_;
};

// Plays the game in its window until it is closed: 60 steps per second of real time, one frame
// drawn per turn of the loop.
void run_window(InputFeed& feed, eng::Renderer& r);

}  // namespace app
