/*
 * Runs the pause dialog from the shared state receso. While it is not 0 the panel slides, types
 * its question from a table of growing prefixes and carries its three buttons along; once it is 0
 * the panel and the buttons each destroy themselves in their own step. Restart and exit act by
 * changing scene, whereas resume only clears receso and leaves the clearing away to those steps.
 */
#include "overlays/pause_dialog.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"

namespace {

// The question grows by these fixed steps rather than a character at a time.
constexpr std::array<std::string_view, 13> kQuestionEn = {"",
                                                          "W",
                                                          "WH",
                                                          "WHA",
                                                          "WHAT D",
                                                          "WHAT DO",
                                                          "WHAT DO Y",
                                                          "WHAT DO YO",
                                                          "WHAT DO YOU ",
                                                          "WHAT DO YOU W",
                                                          "WHAT DO YOU WA",
                                                          "WHAT DO YOU WAN",
                                                          "WHAT DO YOU WANT?"};
// One entry longer than the English table, so typing ends at tick 13 here and at 12 there. The
// code takes both lengths from the arrays, so steps can be added or dropped freely.
constexpr std::array<std::string_view, 14> kQuestionEs = {"",
                                                          "¿Q",
                                                          "¿QU",
                                                          "¿QUÉ ",
                                                          "¿QUÉ DE",
                                                          "¿QUÉ DES",
                                                          "¿QUÉ DESE",
                                                          "¿QUÉ DESEA",
                                                          "¿QUÉ DESEAS ",
                                                          "¿QUÉ DESEAS H",
                                                          "¿QUÉ DESEAS HAC",
                                                          "¿QUÉ DESEAS HACE",
                                                          "¿QUÉ DESEAS HACER",
                                                          "¿QUÉ DESEAS HACER?"};

constexpr double kButtonSpread = 384;
constexpr int kResumeDelay = 5;

}  // namespace

// A tick past the end gives the whole question: letra 20 in English is held at index 12. The
// negative check must come first, because converting -1 to size_t gives a huge value and would
// pick the last entry.
std::string_view pause_question(int letra, double idioma) {
    if (letra < 0) return "";
    if (idioma == 0) return kQuestionEs[std::min<size_t>(letra, kQuestionEs.size() - 1)];
    return kQuestionEn[std::min<size_t>(letra, kQuestionEn.size() - 1)];
}

int pause_question_last(double idioma) {
    return int(idioma == 0 ? kQuestionEs.size() : kQuestionEn.size()) - 1;
}

// ---------------------------------------------------------------- dialog

void que_quieres_hacer::set_typing_timer() {
    // With vel at its initial 8 the bounds are 6 and 10 steps.
    set_timer(0, game().rng().range(vel - 2, vel + 2));
}

void que_quieres_hacer::create() {
    settle();
    set_typing_timer();
    play_sound(game(), "snd_receso");
}

void que_quieres_hacer::timer(int k) {
    if (k != 0) return;
    if (y > kTypingLine) {
        play_sound(game(), "snd_write");
        ++letra;
    }
    // Set again even when this firing typed nothing, or a panel still above the typing line would
    // never start its question.
    if (letra < pause_question_last(G(*this).idioma)) set_typing_timer();
}

void que_quieres_hacer::step() {
    // Leaves before the lines below, which would go on sliding the panel and asking for buttons
    // after it was destroyed.
    if (G(*this).receso == 0) {
        destroy();
        return;
    }
    slide();
    // Each call is given the id held so far and returns the one to keep, so the ids are up to date
    // before the loop carries the buttons.
    reiniciar = bring_button<restart_hacer>(reiniciar, -kButtonSpread);
    volver = bring_button<resume_hacer>(volver, 0);
    salir = bring_button<exit_hacer>(salir, kButtonSpread);
    for (int held : {reiniciar, volver, salir}) carry(held);
}

void que_quieres_hacer::draw_screen(eng::Canvas& c) {
    draw_panel(c, pause_question(letra, G(*this).idioma), color, escalar);
}

// ---------------------------------------------------------------- buttons

void pause_button::step() {
    if (G(*this).receso == 0) destroy();
}

// The restarted scene opens without its briefing and with the pause state cleared.
void restart_hacer::act() {
    game().restart_scene();
}

// The base version checks the press and acts at once; here the check, the click and the action all
// wait for the timer. A release over the button leaves it shrunk, which is what the timer looks
// for 5 steps later.
void resume_hacer::released_over() {
    set_timer(0, kResumeDelay);
}

void resume_hacer::timer(int k) {
    // Slid off in the meantime: the player changed their mind.
    if (k == 0 && pressed_down()) {
        play_sound(game(), "snd_click");
        act();
    }
}

void resume_hacer::act() {
    G(*this).receso = 0;
}

void exit_hacer::act() {
    game().goto_scene(std::string(bv::kRoomHub));
}
