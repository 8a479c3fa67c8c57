/*
 * Measures text by non-blank UTF-8 characters, not bytes, so an accented letter is never split.
 */
#include "overlays/letter_groups.h"

#include "engine/utf8.h"

size_t letter_count(std::string_view text) {
    size_t n = 0;
    const size_t length = eng::utf8_length(text);
    for (size_t k = 0; k < length; ++k)
        if (eng::utf8_char_at(text, k) != " ") ++n;
    return n;
}

std::string letters_shown(std::string_view text, size_t n) {
    if (n == 0) return "";
    const size_t length = eng::utf8_length(text);
    size_t letters = 0;
    for (size_t k = 0; k < length; ++k) {
        // Blanks never reach the increment. For "WELL DONE!" and n = 5, the D at k = 5 matches and
        // the prefix of 6 characters is "WELL D".
        if (eng::utf8_char_at(text, k) != " " && ++letters == n) return eng::utf8_prefix(text, k + 1);
    }
    return std::string(text);
}
