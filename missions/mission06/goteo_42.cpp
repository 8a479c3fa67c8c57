#include "missions/mission06/goteo_42.h"

#include "engine/game.h"
#include "kit/fade.h"
#include "kit/play_state.h"
#include "missions/mission06/agua_42.h"

namespace {
constexpr double kGravity = 0.25;  // units per step gained every step
}  // namespace

void goteo_42::create() {
    xscale = 0.5;
}

void goteo_42::step() {
    if (!kit::fade_out(*this, kFade)) return;
    // It falls like water off a ledge, and hangs still with everything else while play is frozen.
    const bool play_runs = kit::play_runs(*this);
    if (play_runs) fall_ += kGravity;
    vspeed = play_runs ? fall_ : 0;
}

void goteo_42::contact(eng::Instance& other) {
    if (other.is<agua_42>()) destroy();
}
