/*
 * Folds SDL's mouse, touch and keyboard events into one queue of input events with a single
 * pointer. handle() takes one window event at a time and lets whichever of the mouse or a finger
 * presses first hold the pointer until it lifts; other presses are ignored meanwhile. Positions go
 * through the mapping and then add(), while keys are queued directly. WindowLoop drains the queue
 * with take() only when a step is due, so events gather over idle turns.
 */
#include "app/touch_input.h"

namespace app {

using Type = eng::InputEvent::Type;

// Only a move directly behind another move is replaced, so presses, releases and keys keep their
// place: moves to 10 and 20, a press, then a move to 30 leave move 20, press, move 30.
void TouchInput::add(Type t, std::pair<double, double> at) {
    // Only the latest position matters between two steps; keeping every motion would flood recordings.
    if (t == Type::move && !pending_.empty() && pending_.back().type == Type::move) pending_.pop_back();
    pending_.push_back({t, at.first, at.second});
}

void TouchInput::key_down(const SDL_Keysym& key) {
    // Alt+Enter is where desktop players look for fullscreen when F11 is not it.
    if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
        fullscreen_toggle_ = true;
        return;
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: pending_.push_back({Type::key_back, 0, 0}); break;
        case SDLK_SPACE: pending_.push_back({Type::key_space, 0, 0}); break;
        case SDLK_t: pending_.push_back({Type::key_t, 0, 0}); break;
        case SDLK_F11: fullscreen_toggle_ = true; break;
        default: break;
    }
}

void TouchInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN:
            // A held key repeats its keydown event; without this test, holding F11 would keep
            // flipping fullscreen.
            if (!e.key.repeat) key_down(e.key.keysym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (holder_ != Holder::none) break;
            holder_ = Holder::mouse;
            add(Type::press, map_.mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A release is passed on only if this button's press was, so a click made while a
            // finger holds the pointer leaves no stray release.
            if (holder_ != Holder::mouse) break;
            holder_ = Holder::none;
            add(Type::release, map_.mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A hovering mouse still moves the pointer (objects notice it leaving them); a held finger
            // owns the pointer until it lifts.
            if (e.motion.which == SDL_TOUCH_MOUSEID || holder_ == Holder::finger) break;
            add(Type::move, map_.mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || holder_ != Holder::none) break;
            holder_ = Holder::finger;
            finger_ = e.tfinger.fingerId;
            add(Type::press, map_.finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || holder_ != Holder::finger || e.tfinger.fingerId != finger_)
                break;
            add(Type::move, map_.finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            // A second finger lifting must not end the first one's touch.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || holder_ != Holder::finger || e.tfinger.fingerId != finger_)
                break;
            holder_ = Holder::none;
            add(Type::release, map_.finger(e.tfinger.x, e.tfinger.y));
            break;
        default: break;
    }
}

std::vector<eng::InputEvent> TouchInput::take() {
    std::vector<eng::InputEvent> out;
    out.swap(pending_);
    return out;
}

bool TouchInput::take_fullscreen_toggle() {
    const bool t = fullscreen_toggle_;
    fullscreen_toggle_ = false;
    return t;
}

}  // namespace app
