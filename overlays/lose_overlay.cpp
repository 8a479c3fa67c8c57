/*
 * Runs the panel shown on a loss and its retry button. Creation picks a taunt and arms two
 * separate timers, one for typing and one for the advertisement, while each step lowers the panel
 * and brings the retry and games buttons after it. The retry button also serves the win panel, and
 * pressing it restarts the scene.
 */
#include "overlays/lose_overlay.h"

#include <array>

#include "core/globals.h"
#include "core/sound.h"
#include "overlays/win_overlay.h"

namespace {

constexpr std::array<const char*, 16> kTauntEs = {
    "ESMÉRATE MÁS",     "NO ES PARA CUALQUIERA", "NO PUDO SER",       "¿ES LO MEJOR QUE TIENES?",
    "DEBERÍAS MEJORAR", "¿SOLO ESO PUEDES DAR?", "TE FALTA PRÁCTICA", "¡QUÉ DECEPCIÓN!",
    "ESO FUE TRISTE",   "¡ASÍ NO SE JUEGA!",     "TAL VEZ MAÑANA...", "ESO FUE VERGONZOSO",
    "VAS MAL",          "ESTO NO ME GUSTA",      "¡ASÍ NO!",          "ESTO ES FRUSTRANTE"};
constexpr std::array<const char*, 10> kTauntEn = {"YOU CAN DO BETTER!",
                                                  "THIS IS HORRIBLE!",
                                                  "THIS IS REALLY SAD",
                                                  "REEEEALLY SAD!",
                                                  "TOO BAD!",
                                                  "HORRIBLE PERFORMANCE!",
                                                  "TRY HARDER!",
                                                  "YOU NEED MORE PRACTICE!",
                                                  "MORE PRACTICE HERE!",
                                                  "THE BEST YOU CAN DO?"};

constexpr int kTypingTimer = 0;
constexpr int kAdvertisementTimer = 1;
constexpr double kButtonSpread = 260;

}  // namespace

// The two lists differ in length, 16 against 10, so an index must be drawn from the size of the
// list returned. The span stays valid because the arrays have static storage.
std::span<const char* const> taunt_phrases(double idioma) {
    if (idioma == 0) return kTauntEs;
    return kTauntEn;
}

// ---------------------------------------------------------------- panel

void lose::create() {
    settle();
    schedule_advertisement(*this, kAdvertisementTimer);
    set_timer(kTypingTimer, 1);
    // A mission may have sounded its own loss this very moment; once is enough.
    if (!game().sounds().playing("snd_perder")) play_sound(game(), "snd_perder");
    const auto phrases = taunt_phrases(G(*this).idioma);
    // The bound is the last index, 15 in Spanish or 9 in English, because frase counts from 0
    // here.
    frase = game().rng().round_of(double(phrases.size() - 1));
    // The phrase is handed over once, so a later change of language does not alter the taunt being
    // typed.
    begin_typing(phrases[size_t(frase)]);
}

void lose::timer(int k) {
    if (k == kAdvertisementTimer) show_advertisement_if_ready(game());
    // The timer test comes first, so the advertisement's timer cannot advance the typing. The
    // click sounds only when type_on_timer returns true.
    if (k == kTypingTimer && type_on_timer(*this, kTypingTimer, y > kTypingLine, {6, 8, 10}))
        play_sound(game(), "snd_write");
}

void lose::step() {
    slide();
    // Asked on every step: while a button of the kind exists the held id comes back unchanged, and
    // if none does a new one is made 200 below the panel.
    try_id = bring_button<tryagain>(try_id, -kButtonSpread);
    games_id = bring_button<games>(games_id, kButtonSpread);
    carry(try_id);
    carry(games_id);
}

void lose::draw_screen(eng::Canvas& c) {
    draw_panel(c, typewriter_out);
}

// ---------------------------------------------------------------- button

void tryagain::create() {
    // The language is read only here, so the frame keeps the one in force at creation.
    frame = spanish() ? 1 : 0;
}

void tryagain::step() {
    // Either panel can own this button, so it goes only when both are absent.
    if (!game().exists<win>() && !game().exists<lose>()) destroy();
}

// The restarted scene opens without its briefing: it was not entered from the hub.
void tryagain::act() {
    game().restart_scene();
}
