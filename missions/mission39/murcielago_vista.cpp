/*
 * Flies a bat left while play runs; destroying it past the edge leads to removal, which makes the
 * next one at the right.
 */
#include "missions/mission39/murcielago_vista.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"

void murcielago_vista::create() {
    xscale = -1;
}

void murcielago_vista::step() {
    if (kit::play_runs(*this)) {
        x -= kFlight;
        anim_speed = kind().defaults.anim_speed;
    } else {
        anim_speed = 0;
    }
    if (x < kGoneLeftOf) destroy();
}

void murcielago_vista::removal() {
    // A bat removed while play is stopped leaves no successor.
    if (!kit::play_runs(*this)) return;
    eng::Random& rng = game().rng();
    game().create<murcielago_vista>(rng.range(1320, 1500), rng.range(100, 300));
}
