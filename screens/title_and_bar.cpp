#include "screens/title_and_bar.h"

#include "core/globals.h"
#include "engine/game.h"
#include "screens/play_button.h"

namespace {
constexpr double kTitleCentre = 640;
constexpr double kBarLine = 392;
}  // namespace

void brindavo::create() {
    set_sprite("spr_brindavo");
    anim_speed = 0;
}

void brindavo::step() {
    const play* button = game().first<play>();
    if (button && button->y > 0 && x < kTitleCentre) x += G(*this).velocidadbotones;
}

void barracontrol::create() {
    set_sprite("spr_barracontrol");
    anim_speed = 0;
    depth = -1;
}

void barracontrol::step() {
    if (y < kBarLine) y += G(*this).velocidadmenu;
}
