/*
 * Carries a touch through press, hold and release for the overlay buttons, with the shrunk scale
 * itself as the record that a press is still on. A finger found off the button undoes the shrink.
 * A release over it goes to released_over, which a subclass may replace to delay the action.
 */
#include "overlays/screen_button.h"

#include "core/globals.h"
#include "core/press_look.h"
#include "core/sound.h"
#include "engine/canvas.h"

namespace {
constexpr double kLabelScale = 0.8;
}  // namespace

bool screen_button::spanish() const {
    return G(*this).idioma == 0;
}

void screen_button::touch_press() {
    const eng::InputState& in = game().input();
    let_go_if_left(in.press_x, in.press_y);
    if (!under_pointer(in.press_x, in.press_y)) return;
    pointer_inside_ = true;
    play_sound(game(), "snd_click");
    look_pressed(*this, true);
}

void screen_button::let_go_if_left(double px, double py) {
    if (pointer_inside_ && !under_pointer(px, py)) {
        pointer_inside_ = false;
        look_pressed(*this, false);
    }
}

void screen_button::touch_hold() {
    let_go_if_left(game().input().x, game().input().y);
}

void screen_button::touch_release() {
    const eng::InputState& in = game().input();
    if (under_pointer(in.release_x, in.release_y)) released_over();
    // The action may have destroyed the button, so its look is changed only while it is alive.
    if (alive()) let_go_if_left(in.release_x, in.release_y);
}

void screen_button::released_over() {
    // A finger that slid on from outside, or off and back, finds the button at full size and
    // triggers nothing.
    if (!pressed_down()) return;
    play_sound(game(), "snd_click");
    act();
}

void screen_button::draw_screen(eng::Canvas& c) {
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.xscale = style.yscale = kLabelScale;
    c.text(eng::FontId::font0, x, y, label(), style);
}
