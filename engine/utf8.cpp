/*
 * Counting and cutting look only for continuation bytes, with char_offset() finding both ends of a
 * cut, while utf8_decode() also checks what each lead byte announces. On malformed text the two
 * can therefore disagree about the number of characters.
 */
#include "engine/utf8.h"

namespace eng {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many continuation bytes follow this lead byte; -1 when it cannot start a character.
int continuation_count(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x6) return 1;
    if ((lead >> 4) == 0xE) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return -1;
}

// Byte offset at which character i begins, or s.size() when there are fewer characters.
size_t char_offset(std::string_view s, size_t i) {
    size_t pos = 0;
    for (size_t k = 0; k < i && pos < s.size(); ++k) {
        ++pos;
        while (pos < s.size() && continuation(s[pos])) ++pos;
    }
    return pos;
}
}  // namespace

size_t utf8_length(std::string_view s) {
    size_t n = 0;
    // The first byte counts even if it is a continuation byte, matching char_offset(), which steps
    // over it unchecked.
    for (size_t pos = 0; pos < s.size(); ++pos)
        if (pos == 0 || !continuation(s[pos])) ++n;
    return n;
}

std::string utf8_prefix(std::string_view s, size_t n) {
    return std::string(s.substr(0, char_offset(s, n)));
}

std::string utf8_char_at(std::string_view s, size_t i) {
    size_t begin = char_offset(s, i);
    size_t end = char_offset(s, i + 1);
    return std::string(s.substr(begin, end - begin));
}

std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    size_t pos = 0;
    while (pos < s.size()) {
        const auto lead = static_cast<unsigned char>(s[pos++]);
        int extra = continuation_count(lead);
        // Keeps the lead byte's payload bits: with two bytes to follow, 0x7F >> 3 leaves the low
        // four.
        char32_t cp = lead & (0x7F >> (extra > 0 ? extra + 1 : 0));
        for (int k = 0; k < extra; ++k) {
            if (pos >= s.size() || !continuation(s[pos])) {
                // The offending byte is not consumed, so it is read next as a lead byte.
                extra = -1;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
        }
        out.push_back(extra < 0 ? U'\uFFFD' : cp);
    }
    return out;
}

}  // namespace eng
