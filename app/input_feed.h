#pragma once
#include <cstddef>

#include "app/input_script.h"
#include "engine/instance.h"

namespace app {

class Recorder;

// Every input reaches the game through here, so a recording holds exactly what the game saw and
// at the step it saw it.
class InputFeed {
public:
    explicit InputFeed(eng::Game& g, Recorder* recorder = nullptr) : g_(g), recorder_(recorder) {}

    // Replays a script alongside any live input.
    void replay(const InputScript* script) { script_ = script; }
    // Seen by the next step.
    void push(const eng::InputEvent& e);
    // Pushes the script's events due at the next step; call it just before each step.
    void before_step();
    eng::Game& game() { return g_; }
    Recorder* recorder() { return recorder_; }

private:
    eng::Game& g_;
    Recorder* recorder_;
    const InputScript* script_ = nullptr;
    size_t next_ = 0;
};

}  // namespace app
