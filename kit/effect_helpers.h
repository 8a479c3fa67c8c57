#pragma once
// The three ways missions scatter effects: a burst over a box, a random push, a trail point.
#include <utility>

#include "engine/game.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "kit/plain_effects.h"

namespace kit {

// Pushes a body effect at its own position, so it does not spin. The two components come from
// separate angles: the push is not of fixed length, each component lies anywhere in [-size, size].
void random_impulse(eng::Instance& effect, double size);

// The creator's drawn rectangle, centred on its position whatever its sprite's origin.
eng::Rect drawn_box(const eng::Instance& creator);

// Creates `n` effects of kind T, one after the other, each at a uniform point of the creator's
// drawn box; `dress` restyles each new one (its sprite, scale or an extra push) before the next.
template <class T, class Dress>
void burst(eng::Instance& creator, int n, Dress&& dress) {
    const eng::Rect box = drawn_box(creator);
    eng::Game& g = creator.game();
    for (int k = 0; k < n; ++k) {
        const double px = g.rng().range(box.l, box.r);
        const double py = g.rng().range(box.t, box.b);
        dress(*g.create<T>(px, py));
    }
}
template <class T>
void burst(eng::Instance& creator, int n) {
    burst<T>(creator, n, [](T&) {});
}

// One trail puff 32 units behind a craft (just below its tail, at its angle + 190 degrees). The
// craft calls it in every step in which it is pushed forward.
rastroavion& trail_point(eng::Instance& craft);

}  // namespace kit
