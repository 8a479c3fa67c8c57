/*
 * Types a text one character per timer firing, with the position i as the only record of progress.
 */
#include "overlays/typewriter.h"

#include "engine/game.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/utf8.h"

void Typewriter::begin_typing(std::string text) {
    text_to_write = std::move(text);
    typewriter_out.clear();
    i = 1;
}

bool Typewriter::complete() const {
    // i runs one ahead of the count typed: a three-character text is complete at i = 4, an empty
    // one at once.
    return i - 1 >= eng::utf8_length(text_to_write);
}

bool Typewriter::type_next() {
    if (complete()) return false;
    typewriter_out += eng::utf8_char_at(text_to_write, i - 1);
    ++i;
    return true;
}

bool Typewriter::type_on_timer(eng::Instance& owner, int timer, bool past_line,
                               std::initializer_list<int> delays) {
    const bool typed = past_line && type_next();
    // Tested after typing, so the last character sets no further timer.
    if (!complete()) owner.set_timer(timer, owner.game().rng().choose(delays));
    return typed;
}
