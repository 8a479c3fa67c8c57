#include "hub/ganotodo.h"

#include "core/globals.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "hub/champion_message.h"
#include "overlays/darkening_layer.h"

namespace {
constexpr int kTypingTimer = 0;
constexpr double kSlide = 16;
constexpr double kScale = 1.3;
constexpr double kTextDrop = 82;  // the text's top edge lies this far above the panel's position
}  // namespace

void ganotodo::create() {
    xscale = yscale = kScale;
    const Globals& gl = G(*this);
    // The song follows the music switch alone: a player who silenced the effects still hears it.
    if (gl.musica == 1) game().sounds().play("snd_champion");
    set_timer(kTypingTimer, 1);
    begin_typing(champion_message(gl.idioma, gl.shipped.song_performer, gl.shipped.song_tribute_to));
}

void ganotodo::timer(int k) {
    if (k == kTypingTimer) type_on_timer(*this, kTypingTimer, y > kTypingLine, {1, 2});
}

void ganotodo::step() {
    if (y < kRestY) y += kSlide;
}

void ganotodo::draw_screen(eng::Canvas& c) {
    draw_darkening_layer(c);
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::top;
    c.text(eng::FontId::font0, x, y - kTextDrop, typewriter_out, style);
}
