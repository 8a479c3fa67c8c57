#include "missions/mission09/lavaj2.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"

namespace {
// Bubbles rise from the lava's surface, this far above the strip's position.
constexpr double kSurfaceAbove = 80;
}  // namespace

void lavaj2::create() {
    set_timer(0, 3);
}

void lavaj2::step() {
    anim_speed = kit::play_runs(*this) ? kind().defaults.anim_speed : 0;
}

void lavaj2::timer(int index) {
    if (index != 0) return;
    eng::Random& rng = game().rng();
    if (kit::play_runs(*this)) game().create<lava_sube>(rng.range(0, 1280), y - kSurfaceAbove);
    set_timer(0, rng.range(1, 3));
}
