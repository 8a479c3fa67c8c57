#pragma once
#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/input.h"

namespace app {

// Where a pointer lands in scene units: mouse events come in window coordinates, finger events
// normalised to the window (0..1).
struct PointerMapping {
    std::function<std::pair<double, double>(int x, int y)> mouse;
    std::function<std::pair<double, double>(float nx, float ny)> finger;
};

// Turns the window's events into the game's one touch and its keys. The mouse and the first finger
// down are the touch; SDL's mouse events made up from fingers (and fingers made up from the mouse)
// are dropped, so one tap never arrives twice.
class TouchInput {
public:
    explicit TouchInput(PointerMapping mapping) : map_(std::move(mapping)) {}

    void handle(const SDL_Event& e);
    // What happened since the last call, in order; consecutive moves are merged into the last.
    std::vector<eng::InputEvent> take();
    bool quit_requested() const { return quit_; }
    // True once per F11.
    bool take_fullscreen_toggle();

private:
    enum class Holder { none, mouse, finger };
    void add(eng::InputEvent::Type t, std::pair<double, double> at);
    void key_down(const SDL_Keysym& key);

    PointerMapping map_;
    std::vector<eng::InputEvent> pending_;
    Holder holder_ = Holder::none;
    SDL_FingerID finger_ = 0;
    bool quit_ = false;
    bool fullscreen_toggle_ = false;
};

}  // namespace app
