/*
 * Stops the animation while play stands still and restores the kind's default speed when it runs.
 */
#include "screens/linterna.h"

#include "kit/play_state.h"

void linterna::step() {
    anim_speed = kit::play_runs(*this) ? kind().defaults.anim_speed : 0;
}
