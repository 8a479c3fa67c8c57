#include "screens/linterna.h"

#include "core/globals.h"

void linterna::step() {
    anim_speed = G(*this).algo == 0 ? kind().defaults.anim_speed : 0;
}
