#include "app/input_feed.h"

#include "app/recorder.h"
#include "engine/game.h"

namespace app {

void InputFeed::push(const eng::InputEvent& e) {
    g_.push_input(e);
    if (recorder_) recorder_->input(g_.steps() + 1, e);
}

void InputFeed::before_step() {
    if (!script_) return;
    const int64_t next_step = g_.steps() + 1;
    // Events for steps already run (a start-up that stepped past them) still arrive, late but in order.
    while (next_ < script_->events.size() && script_->events[next_].step <= next_step)
        push(script_->events[next_++].event);
}

}  // namespace app
