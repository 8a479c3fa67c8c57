#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Typed texts advance one character at a time, and "Á" or "¡" is two bytes: these count and cut
// UTF-8 by characters. A stray continuation byte is counted with the character it follows.
size_t utf8_length(std::string_view s);
// The first n characters of s (all of s when it is shorter).
std::string utf8_prefix(std::string_view s, size_t n);
// Character i (0-based) of s as its bytes; empty past the end.
std::string utf8_char_at(std::string_view s, size_t i);
// The code points of s; a malformed sequence becomes U+FFFD.
std::u32string utf8_decode(std::string_view s);

}  // namespace eng
