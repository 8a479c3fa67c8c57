/*
 * Jitters the view about a stored rest place while a count of steps runs down. start() stores the
 * place, and step() does both the shaking and the return.
 */
#include "kit/view_shake.h"

namespace kit {

void shake_view(eng::Game& g, double rest_x, double rest_y, double amplitude) {
    g.view.x = rest_x + g.rng().range(-amplitude, amplitude);
    g.view.y = rest_y + g.rng().range(-amplitude, amplitude);
}

void rest_view(eng::Game& g, double rest_x, double rest_y) {
    g.view.x = rest_x;
    g.view.y = rest_y;
}

void ViewShake::start(eng::Game& g, int steps, double amplitude) {
    // During a shake the view is displaced, so reading it again would store a jittered place as
    // the rest.
    if (!shaking()) {
        rest_x_ = g.view.x;
        rest_y_ = g.view.y;
    }
    left_ = steps;
    rest_due_ = false;
    amplitude_ = amplitude;
}

void ViewShake::stop(eng::Game& g) {
    if (!shaking()) return;
    left_ = 0;
    rest_due_ = false;
    rest_view(g, rest_x_, rest_y_);
}

void ViewShake::step(eng::Game& g) {
    if (left_ != 0) {
        shake_view(g, rest_x_, rest_y_, amplitude_);
        // With 2 steps, the first two calls shake and the third restores; a negative count is
        // never lowered.
        if (left_ > 0 && --left_ == 0) rest_due_ = true;
    } else if (rest_due_) {
        rest_due_ = false;
        rest_view(g, rest_x_, rest_y_);
    }
}

}  // namespace kit
