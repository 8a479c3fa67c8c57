#pragma once
// The typed texts of the game come in one character per firing of a timer. Each user keeps its own
// typing line, delays and sound; this holds only what every typed text shares.
#include <cstddef>
#include <initializer_list>
#include <string>

namespace eng {
class Instance;
}

// Mixed into the objects that type a text, so they carry the game's own fields.
struct Typewriter {
    std::string text_to_write;   // the whole text
    std::string typewriter_out;  // what has been typed so far; this is what is drawn
    size_t i = 1;                // 1-based position of the next character to type

    // Starts typing a new text from nothing.
    void begin_typing(std::string text);
    bool complete() const;
    // Appends character i, counted as a character (an "Á" or a "¡" is one), and moves on.
    // False, with nothing typed, once the text is complete.
    bool type_next();
    // One firing of the owner's typing timer: types a character when `past_line` (the owner has
    // come far enough down the screen), then sets the timer again to one of `delays` while the text
    // is not complete. True when a character was typed, so the caller can sound it.
    bool type_on_timer(eng::Instance& owner, int timer, bool past_line, std::initializer_list<int> delays);
};
