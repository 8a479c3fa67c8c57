#include "screens/menu_button.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"

namespace {
constexpr double kPressedScale = 0.95;
}  // namespace

void menu_button::settle(double rest_line, double size) {
    rest_line_ = rest_line;
    size_ = size;
    look_pressed(false);
}

void menu_button::look_pressed(bool pressed) {
    pressed_ = pressed;
    xscale = yscale = size_ * (pressed ? kPressedScale : 1);
}

void menu_button::step() {
    if (y < rest_line_) y += G(*this).velocidadbotones;
    // A release that landed nowhere near it (or a press and release within one step) still lets
    // it go.
    if (pressed_ && !game().input().held) look_pressed(false);
}

void menu_button::press_on() {
    play_sound(game(), "snd_click");
    look_pressed(true);
    pressed();
}

void menu_button::release_on() {
    if (!pressed_) return;
    released_over();
    look_pressed(false);
}
