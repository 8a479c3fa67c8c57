/*
 * Runs the yes-or-no panels around the global receso: while it is not 0 the panel slides down,
 * types its question and brings its two buttons. The no button sets it to 0, which closes the
 * panel at its next step; the yes button reads it to choose between restarting and leaving.
 */
#include "overlays/confirm_panels.h"

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"
#include "overlays/letter_groups.h"

namespace {
constexpr double kButtonSpread = 260;
}  // namespace

// ---------------------------------------------------------------- panels

void confirm_panel::set_typing_timer() {
    set_timer(0, game().rng().range(6, 10));
}

void confirm_panel::create() {
    settle();
    set_typing_timer();
    play_sound(game(), "snd_receso");
}

void confirm_panel::timer(int k) {
    if (k != 0) return;
    // Above the typing line the timer still arms itself again but adds no letter, so the question
    // starts once the panel is low enough.
    if (y > kTypingLine) {
        play_sound(game(), "snd_write");
        ++letra;
    }
    if (size_t(letra) < letter_count(question())) set_typing_timer();
}

void confirm_panel::step() {
    if (G(*this).receso == 0) {
        destroy();
        return;
    }
    // The panel moves first, so the buttons are placed and carried against this step's position.
    slide();
    // Laid out like the reset screen's question: backing out on the left, giving up on the right.
    no_id = bring_button<no>(no_id, -kButtonSpread);
    yes_id = bring_button<yes>(yes_id, kButtonSpread);
    carry(no_id);
    carry(yes_id);
}

void confirm_panel::draw_screen(eng::Canvas& c) {
    draw_panel(c, letters_shown(question(), size_t(letra)));
}

std::string_view restart::question() const {
    return G(*this).idioma == 0 ? "¿REINICIAR?" : "RESTART?";
}

std::string_view go_menu::question() const {
    return G(*this).idioma == 0 ? "¿SALIR?" : "EXIT?";
}

// ---------------------------------------------------------------- buttons

void yes::act() {
    // Any value other than 1 or 2 does nothing.
    const double receso = G(*this).receso;
    if (receso == 1)
        game().restart_scene();
    else if (receso == 2)
        game().goto_scene(std::string(bv::kRoomHub));
}

void no::act() {
    G(*this).receso = 0;
}
