/*
 * Rolls a cloud's look, size and pace once at creation, then slides it left only while play runs.
 */
#include "missions/mission29/nube_vik.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"

void nube_vik::create() {
    eng::Random& rng = game().rng();
    frame = rng.choose({0, 1, 2});
    xscale = yscale = rng.range(0.5, 1.3);
    velocidad = rng.range(0.5, 1.2);
    alpha = 0.7;
}

void nube_vik::step() {
    if (kit::play_runs(*this)) x -= velocidad;
    if (x < kGoneLeftOf) destroy();
}
