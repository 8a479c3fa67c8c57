#include "kit/decorations.h"

#include "core/globals.h"
#include "engine/game.h"

namespace {
bool play_runs(const eng::Instance& i) { return G(i).algo == 0; }
}  // namespace

void nuevasnubes::create() {
    eng::Random& rng = game().rng();
    frame = rng.irange(0, 2);
    xscale = yscale = rng.range(0.6, 1);
    velocidad = rng.range(0.5, 1.5);
}

void nuevasnubes::step() {
    // Tested before moving, so a cloud is seen at its last position for one step.
    if (x < -300) {
        destroy();
        return;
    }
    if (play_runs(*this)) x -= velocidad;
}

void fuego::create() {
    frame = game().rng().irange(0, 3);
}

void fuego::step() { anim_speed = play_runs(*this) ? kind().defaults.anim_speed : 0; }

void antorcha::create() {
    anim_speed = game().rng().range(0.15, 0.25);
}

void antorcha::step() { anim_speed = play_runs(*this) ? game().rng().range(0.15, 0.25) : 0; }
