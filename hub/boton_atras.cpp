#include "hub/boton_atras.h"

#include "engine/canvas.h"

namespace {
// Smaller than the round buttons of a mission: it is a way out, not a control.
constexpr double kSize = 0.8;
constexpr int kBackIcon = 2;  // frame of spr_restart_y_menu
constexpr double kIconSize = 0.9;
// The face of the pressed frame lies this much lower, and the arrow goes down with it.
constexpr double kPressedDrop = 4 * kSize;
}  // namespace

void boton_atras::create() {
    xscale = yscale = kSize;
}

void boton_atras::touch_press() {
    const eng::InputState& in = game().input();
    if (claims_touch(in.press_x, in.press_y)) frame = 1;
}

void boton_atras::touch_hold() {
    // Slid off: the player changed their mind.
    if (!claims_touch(game().input().x, game().input().y)) frame = 0;
}

void boton_atras::touch_release() {
    const eng::InputState& in = game().input();
    // The back key itself, seen by the next step: what it does (and its click) stays in one place.
    if (pressed() && claims_touch(in.release_x, in.release_y))
        game().push_input({eng::InputEvent::Type::key_back});
    frame = 0;
}

void boton_atras::draw_screen(eng::Canvas& c) {
    draw_self(c);
    c.sprite("spr_restart_y_menu", kBackIcon, x, y + (pressed() ? kPressedDrop : 0), kIconSize, kIconSize);
}

void place_back_button(eng::Game& g) {
    if (!g.platform().is_android()) g.create<boton_atras>(kBotonAtrasX, kBotonAtrasY);
}
