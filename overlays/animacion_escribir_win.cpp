/*
 * Spells out a randomly chosen phrase: creation picks it and arms timer 0, and each firing adds a
 * letter, clicks and arms the timer again until the phrase is complete. Drawing cuts the text
 * afresh from the letter count, so that count is the only typing progress kept.
 */
#include "overlays/animacion_escribir_win.h"

#include <array>

#include "assets/palette.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "overlays/letter_groups.h"

namespace {

constexpr std::array<std::string_view, 7> kPhrasesEs = {
    "¡INCREÍBLE!",        "¡ERES EL AMO!",   "¡TIENES TALENTO!", "¡ERES EL REY!",
    "¡ERES QUIEN MANDA!", "¡IMPRESIONANTE!", "¡VAS BIEN!"};
constexpr std::array<std::string_view, 7> kPhrasesEn = {
    "AWESOME!", "AMAZING!", "YOU ARE THE BEST!", "WELL DONE!", "RIGHT ON!", "MAJESTIC!", "PERFECT!"};

}  // namespace

std::string_view animacion_escribir_win::phrase() const {
    // frase counts from 1 and the arrays from 0, so both lists must stay as long as the range
    // drawn in create.
    return (G(*this).idioma == 0 ? kPhrasesEs : kPhrasesEn)[size_t(frase - 1)];
}

void animacion_escribir_win::set_typing_timer() {
    // A new random delay for each letter makes the typing uneven.
    set_timer(0, game().rng().range(6, 10));
}

void animacion_escribir_win::create() {
    frase = game().rng().irange(1, 7);
    set_typing_timer();
}

void animacion_escribir_win::timer(int k) {
    if (k != 0) return;
    play_sound(game(), "snd_write");
    ++letras;
    // Tested after the increment: "AWESOME!" has 8 letters, so the eighth firing arms nothing
    // more.
    if (size_t(letras) < letter_count(phrase())) set_typing_timer();
}

void animacion_escribir_win::draw(eng::Canvas& c) {
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.xscale = style.yscale = 0.75;
    style.color = palette::yellow;
    c.text(eng::FontId::font0, x, y, letters_shown(phrase(), size_t(letras)), style);
}
