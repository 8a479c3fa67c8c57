#include "missions/mission06/goteo_42.h"

#include "core/globals.h"
#include "engine/game.h"
#include "kit/fade.h"
#include "missions/mission06/agua_42.h"

namespace {
constexpr double kGravity = 0.25;  // units per step gained every step
}  // namespace

void goteo_42::create() {
    set_sprite("spr_goteo_42");
    anim_speed = 0;
    xscale = 0.5;
    depth = -12;
}

void goteo_42::step() {
    if (!kit::fade_out(*this, kFade)) return;
    // It falls like water off a ledge, and hangs still with everything else while play is frozen.
    if (G(*this).algo == 0) fall_ += kGravity;
    vspeed = G(*this).algo == 0 ? fall_ : 0;
}

void goteo_42::contact(eng::Instance& other) {
    if (other.is<agua_42>()) destroy();
}
