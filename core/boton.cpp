/*
 * Plays each look's frames up to the resting one: `step` drives the released sprite and
 * `touch_hold` the pressed one, so a held button is not advanced by both.
 */
#include "core/boton.h"

#include "engine/game.h"

namespace {
constexpr const char* kReleased = "spr_boton_sube";
constexpr const char* kPressed = "spr_boton_baja";
}  // namespace

void boton::advance_frame() {
    if (frame < kRestingFrame) frame += 1;
}

void boton::step() {
    if (sprite == &game().sprites().get(kReleased)) advance_frame();
}

void boton::touch_hold() {
    set_sprite(kPressed);
    advance_frame();
}

void boton::touch_release() {
    set_sprite(kReleased);
}
