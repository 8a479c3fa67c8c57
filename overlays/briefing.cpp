#include "overlays/briefing.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "overlays/briefing_texts.h"
#include "overlays/darkening_layer.h"
#include "overlays/mission_number.h"

namespace {

constexpr double kSlide = 16;

// A briefing only ever comes down in a mission's scene; anywhere else (a tool jumping from the hub
// to another screen) there is nothing to brief, and an empty briefing still goes with a release.
Briefing briefing_of_scene(const eng::Game& g) {
    const int n = mission_number(g.scene_name());
    return n == 0 ? Briefing{} : load_briefing(briefings_path(g.assets()), n);
}

// Each part of the briefing goes as soon as tuto falls, whoever lowered it.
bool briefing_over(const eng::Instance& self) {
    return G(self).tuto == 0;
}

}  // namespace

// ---------------------------------------------------------------- title

void titulo_tuto::create() {
    begin_typing(briefing_of_scene(game()).title);
    set_timer(0, 1);
    game().create<explicativo>(640, y + 140);
    game().create<ok>(640, y + 292);
}

void titulo_tuto::timer(int k) {
    if (k == 0 && type_on_timer(*this, 0, y > 150, {6, 8, 4})) play_sound(game(), "snd_write");
}

void titulo_tuto::step() {
    if (briefing_over(*this)) {
        destroy();
        return;
    }
    if (y < 160) y += kSlide;
}

void titulo_tuto::draw_screen(eng::Canvas& c) {
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    c.text(eng::FontId::font1, x, y, typewriter_out, style);
}

// ---------------------------------------------------------------- panel

void explicativo::create() {
    xscale = yscale = 1.3;
    begin_typing(briefing_of_scene(game()).panel(G(*this).idioma));
    set_timer(0, 1);
}

void explicativo::timer(int k) {
    // The panel types silently: the title's clicks already carry the rhythm.
    if (k == 0) type_on_timer(*this, 0, y > 320, {1, 2});
}

void explicativo::step() {
    if (briefing_over(*this)) {
        destroy();
        return;
    }
    if (y < 320) y += kSlide;
}

void explicativo::draw_screen(eng::Canvas& c) {
    draw_darkening_layer(c);
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::top;
    c.text(eng::FontId::font0, x, y - 82, typewriter_out, style);
}

// ---------------------------------------------------------------- button

void ok::step() {
    if (briefing_over(*this)) {
        destroy();
        return;
    }
    if (y < 512) y += kSlide;
}

void ok::touch_press() {
    const eng::InputState& in = game().input();
    if (bbox().contains(in.press_x, in.press_y)) play_sound(game(), "snd_click");
}

void ok::touch_release() {
    // Anywhere on the screen, at any moment: the player should never have to aim to start.
    play_sound(game(), "snd_click");
    G(*this).tuto = 0;
}

void ok::draw_screen(eng::Canvas& c) {
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.xscale = style.yscale = 0.8;
    c.text(eng::FontId::font0, x, y, "OK!", style);
}
