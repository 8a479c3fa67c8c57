#include "screens/linterna.h"

#include "core/globals.h"

namespace {
constexpr double kFlicker = 0.3;
}  // namespace

void linterna::create() {
    set_sprite("spr_linterna");
    anim_speed = kFlicker;
}

void linterna::step() {
    anim_speed = G(*this).algo == 0 ? kFlicker : 0;
}
