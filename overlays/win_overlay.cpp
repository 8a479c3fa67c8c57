/*
 * Brings down the win panel, types a randomly drawn praise on it and carries a games button along,
 * which leads back to the hub. Typing and the Android advertisement run on separate timers of the
 * same panel. The button looks after its own end: it goes once neither a win nor a lose panel
 * exists.
 */
#include "overlays/win_overlay.h"

#include <array>

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"
#include "overlays/lose_overlay.h"
#include "overlays/mission_number.h"

namespace {

// "¡IMPRESIONANTE!" stands at both index 5 and 13, so it comes up twice as often as the other
// inner phrases.
constexpr std::array<const char*, 15> kPraiseEs = {
    "INCREÍBLE",        "¡NO PODRÍA SER MEJOR!", "TIENES TALENTO",
    "¡ASÍ SE HACE!",    "ERES QUIEN MANDA",      "¡IMPRESIONANTE!",
    "¡VAS BIEN!",       "¡ESO FUE BRILLANTE!",   "ERES UN SER SUPERIOR",
    "¡CUÁNTO TALENTO!", "SIMPLEMENTE PERFECTO",  "¡ERES GRANDE!",
    "¡ASÍ SE JUEGA!",   "¡IMPRESIONANTE!",       "ESO ES TALENTO"};
constexpr std::array<const char*, 10> kPraiseEn = {
    "AWESOME!",  "AMAZING!", "YOU ARE THE BEST!", "WELL DONE!", "RIGHT ON",
    "MAJESTIC!", "PERFECT!", "THAT WAS COOL!",    "COOL!",      "YOU ARE A CHAMPION!"};

// The two timers need different numbers, as typing keeps setting its own again while the
// advertisement is still waiting.
constexpr int kTypingTimer = 0;
constexpr int kAdvertisementTimer = 1;

}  // namespace

std::span<const char* const> praise_phrases(double idioma) {
    if (idioma == 0) return kPraiseEs;
    return kPraiseEn;
}

void schedule_advertisement(eng::Instance& overlay, int timer) {
    if (overlay.game().platform().is_android()) overlay.set_timer(timer, 30);
}

void show_advertisement_if_ready(eng::Game& g) {
    if (g.platform().ads_ready()) g.platform().ads_show();
}

// ---------------------------------------------------------------- panel

void win::create() {
    settle();
    schedule_advertisement(*this, kAdvertisementTimer);
    set_timer(kTypingTimer, 1);
    play_sound(game(), "snd_win");
    // Rounding a real draw gives the two end phrases half the weight of the others.
    const auto phrases = praise_phrases(G(*this).idioma);
    // The size less one keeps the result a valid index: 10 English phrases give round_of(9), so
    // frase is 0 to 9.
    frase = game().rng().round_of(double(phrases.size() - 1));
    begin_typing(phrases[size_t(frase)]);
}

void win::timer(int k) {
    if (k == kAdvertisementTimer) show_advertisement_if_ready(game());
    // The timer number is tested first, so the advertisement's firing neither types a character
    // nor resets the typing delay.
    if (k == kTypingTimer && type_on_timer(*this, kTypingTimer, y > kTypingLine, {6, 8, 10}))
        play_sound(game(), "snd_write");
}

void win::step() {
    slide();
    // Checked by type on each step, so a single button is made and later steps only carry it.
    if (!game().exists<games>()) game().create<games>(x, y + kButtonDrop);
    carry(game().first<games>());
}

void win::draw_screen(eng::Canvas& c) {
    draw_panel(c, typewriter_out);
}

// ---------------------------------------------------------------- button

void games::create() {
    frame = spanish() ? 1 : 0;
}

void games::step() {
    if (!game().exists<win>() && !game().exists<lose>()) destroy();
}

void games::act() {
    // Read before goto_scene, while the mission is still the current scene; after a loss juegogano
    // is left as it was.
    Globals& gl = G(*this);
    // Only a won mission hands its number to the hub, whose block for it then bursts.
    if (gl.ganar == 1) gl.juegogano = mission_number(game().scene_name());
    game().goto_scene(std::string(bv::kRoomHub));
}
