#pragma once
// Shaking the view: an earthquake, a blast, a heavy landing, the hub before a won block bursts.
// In every shaking step the view jumps to a random place within `amplitude` units of its rest
// place; once the shake is over it is put back exactly. Overlays and screen-layer drawing do not
// shake, so the finger never misses a button.
#include "engine/game.h"

namespace kit {

// One step of a shake about the rest place (x first, then y, from the game's random stream).
void shake_view(eng::Game& g, double rest_x, double rest_y, double amplitude);
void rest_view(eng::Game& g, double rest_x, double rest_y);

// A shake that lasts a number of steps, owned by the instance that starts it (a member):
//
//   quake_.start(game(), 60, 6);           // when it begins
//   quake_.step(game());                   // in the owner's step, every step
class ViewShake {
public:
    // Remembers where the view rests (unless a shake is already on: then it only sets the new
    // length) and shakes in the next `steps` calls of step(); a negative count shakes until stop().
    void start(eng::Game& g, int steps, double amplitude);
    // Puts the view back at once.
    void stop(eng::Game& g);
    // Shakes once; the first call after the last shaking one puts the view back.
    void step(eng::Game& g);
    // True from start() until the view is back at rest.
    bool shaking() const { return left_ != 0 || rest_due_; }

private:
    int left_ = 0;
    bool rest_due_ = false;
    double amplitude_ = 0, rest_x_ = 0, rest_y_ = 0;
};

}  // namespace kit
