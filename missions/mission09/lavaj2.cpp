#include "missions/mission09/lavaj2.h"

#include "core/globals.h"
#include "engine/game.h"
#include "kit/plain_effects.h"

namespace {
// Bubbles rise from the lava's surface, this far above the strip's position.
constexpr double kSurfaceAbove = 80;
}  // namespace

void lavaj2::create() {
    set_sprite("spr_lavaj2");
    anim_speed = kAnimSpeed;
    depth = 1;  // over the pillars' feet, under the agent
    set_timer(0, 3);
}

void lavaj2::step() {
    anim_speed = G(*this).algo == 0 ? kAnimSpeed : 0;
}

void lavaj2::timer(int index) {
    if (index != 0) return;
    eng::Random& rng = game().rng();
    if (G(*this).algo == 0) game().create<lava_sube>(rng.range(0, 1280), y - kSurfaceAbove);
    set_timer(0, rng.range(1, 3));
}
