/*
 * Joins a sliding panel with a typewriter: create starts both, the timer types the question, and
 * step moves the panel with its buttons.
 */
#include "screens/question_panel.h"

#include "core/sound.h"
#include "engine/game.h"

namespace {
constexpr int kTypingTimer = 0;
}  // namespace

void question_panel::create() {
    settle();
    begin_typing(question());
    set_timer(kTypingTimer, 1);
}

void question_panel::timer(int k) {
    if (k == kTypingTimer && type_on_timer(*this, kTypingTimer, y > kTypingLine, {6, 8, 4}))
        play_sound(game(), "snd_write");
}

void question_panel::step() {
    slide();
    // Fills in both ids, so it has to come before carry uses them.
    bring_buttons();
    carry(left_id);
    carry(right_id);
}

void question_panel::draw_screen(eng::Canvas& c) {
    draw_panel(c, typewriter_out);
}
