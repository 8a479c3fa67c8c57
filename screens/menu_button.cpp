#include "screens/menu_button.h"

#include "core/globals.h"
#include "core/press_look.h"
#include "core/sound.h"
#include "engine/game.h"

void menu_button::settle(std::string_view sprite_name, double rest_line, double size) {
    set_sprite(sprite_name);
    anim_speed = 0;
    rest_line_ = rest_line;
    size_ = size;
    show_pressed(false);
}

void menu_button::show_pressed(bool pressed) {
    pressed_ = pressed;
    look_pressed(*this, pressed, size_);
}

void menu_button::step() {
    if (y < rest_line_) y += G(*this).velocidadbotones;
    // A release that landed nowhere near it (or a press and release within one step) still lets
    // it go.
    if (pressed_ && !game().input().held) show_pressed(false);
}

void menu_button::press_on() {
    play_sound(game(), "snd_click");
    show_pressed(true);
    pressed();
}

void menu_button::release_on() {
    if (!pressed_) return;
    released_over();
    show_pressed(false);
}
