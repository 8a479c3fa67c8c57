/*
 * Gives the info bar its physics body and types its text by a timer that re-arms itself. Each tick
 * advances letra only while the bar lies near a solido2, and draw() shows the text that letra
 * selects.
 */
#include "hub/animacion_menu.h"

#include <string>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "hub/hub_layout.h"
#include "hub/solido2.h"
#include "hub/won_count_text.h"

namespace {
constexpr int kTypingTimer = 0;
constexpr double kDropImpulse = 10;  // N·s down, when the hub is built fresh
}  // namespace

void animacion_menu::create() {
    set_typing_timer();
    eng::BodyDef def;
    def.fixed_rotation = true;
    // Light enough that the drop impulse sends it down quickly onto its shelf.
    def.density = 0.002;
    def.friction = 0.5;
    def.restitution = 0.2;
    def.linear_damping = 0;
    def.category = hub::kShelfCategory;
    def.mask = hub::kShelfCategory;
    set_body(game().physics().make_body(*this, def));
    // The body must be set before it can take the impulse; a restored bar gets none.
    if (G(*this).abroeljuego == 1) body().apply_impulse(x, y, 0, kDropImpulse);
}

// With vel at 8 the delay is drawn between 6 and 10 steps.
void animacion_menu::set_typing_timer() { set_timer(kTypingTimer, game().rng().range(vel - 2, vel + 2)); }

bool animacion_menu::landed() const {
    // With no shelf in the scene the bar never counts as landed.
    const solido2* shelf = game().nearest<solido2>(x, y);
    return shelf && distance_to(*shelf) <= kLandedDistance;
}

void animacion_menu::timer(int k) {
    if (k != kTypingTimer) return;
    if (landed()) {
        play_sound(game(), "snd_write");
        ++letra;
    }
    // Re-armed even when the bar has not landed, so typing waits for it; the timer ends once letra
    // reaches the last text.
    if (letra < won_count_last(G(*this).idioma)) set_typing_timer();
}

void animacion_menu::step() { escalar = G(*this).idioma == 0 ? 0.9 : 1; }

void animacion_menu::draw(eng::Canvas& c) {
    draw_self(c);
    const Globals& gl = G(*this);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.xscale = style.yscale = escalar;
    style.color = color;
    c.text(eng::FontId::font1, x, y, won_count_text(letra, gl.idioma, gl.ganados, gl.totales), style);
}
