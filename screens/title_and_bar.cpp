/*
 * Slides the title right and the bar down, by speeds read from the globals.
 */
#include "screens/title_and_bar.h"

#include "core/globals.h"
#include "engine/game.h"
#include "screens/play_button.h"

namespace {
constexpr double kTitleCentre = 640;
constexpr double kBarLine = 392;
}  // namespace

void brindavo::step() {
    const play* button = game().first<play>();
    if (button && button->y > 0 && x < kTitleCentre) x += G(*this).velocidadbotones;
}

void barracontrol::step() {
    // Tested before the move, so the bar can stop past the line: from 390 at speed 5 it ends at
    // 395.
    if (y < kBarLine) y += G(*this).velocidadmenu;
}
