#include "screens/linterna.h"

#include "kit/play_state.h"

namespace {
constexpr double kFlicker = 0.3;
}  // namespace

void linterna::create() {
    set_sprite("spr_linterna");
    anim_speed = kFlicker;
}

void linterna::step() {
    anim_speed = kit::play_runs(*this) ? kFlicker : 0;
}
