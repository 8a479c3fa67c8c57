#pragma once

namespace app {

// The fixed 60 steps per second of real time. After a stall (a dragged window, a slow frame) it
// catches up at most kMaxCatchUp steps and forgets the rest, so the game slows down instead of
// spiralling into ever longer frames.
class StepClock {
public:
    static constexpr int kMaxCatchUp = 4;
    // Steps to run now, `elapsed_seconds` after the previous call.
    int advance(double elapsed_seconds);
    // How long until the next step falls due, so an idle loop can sleep instead of spinning.
    double seconds_to_next_step() const;

private:
    double owed_ = 0;  // seconds of game time not yet stepped
};

}  // namespace app
