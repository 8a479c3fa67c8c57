#include "missions/mission02/nubes.h"

#include "kit/play_state.h"

void nube_j2::create() {
    set_sprite(sprite_);
    anim_speed = 0;
    depth = 20;  // behind everything but the sky
}

void nube_j2::step() {
    if (kit::play_runs(*this)) x += drift_;
}
