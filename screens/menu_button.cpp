#include "screens/menu_button.h"

#include "core/globals.h"
#include "core/press_look.h"
#include "core/sound.h"
#include "engine/game.h"

void menu_button::settle(double rest_line, double size) {
    rest_line_ = rest_line;
    size_ = size;
    look_pressed(*this, false, size_);
}

void menu_button::step() {
    if (y < rest_line_) y += G(*this).velocidadbotones;
    look_pressed(*this, finger_on(), size_);
}

void menu_button::press_on() {
    play_sound(game(), "snd_click");
    pressed();
}

void menu_button::release_on() {
    // Only a release that ends a press on it, which never slid off in between.
    if (finger_on()) released_over();
}
