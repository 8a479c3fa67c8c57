/*
 * Types a fixed sample text where it stands, one step after creation, and draws what has been
 * typed so far centred on x.
 */
#include "overlays/typewriter_ex.h"

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/render/canvas.h"

void TYPEWRITER_EX::create() {
    begin_typing("This is an example text. ##Just change to the text you want");
    set_timer(0, 1);
}

void TYPEWRITER_EX::timer(int k) {
    // Passing true lets typing start at once, with no line to reach first.
    if (k == 0 && type_on_timer(*this, 0, true, {6, 8, 4})) game().sounds().play("snd_write");
}

void TYPEWRITER_EX::draw(eng::Canvas& c) {
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    c.text(eng::FontId::font0, x, y, typewriter_out, style);
}
