#pragma once
// Some questions and banners grow by letters rather than by characters: a blank between words
// appears together with the letter after it, so the text never seems to stall on a space.
#include <cstddef>
#include <string>
#include <string_view>

// How many letters (non-blank characters) the text has.
size_t letter_count(std::string_view text);
// The text up to and including its n-th letter; nothing for 0, the whole text once n reaches
// letter_count(text).
std::string letters_shown(std::string_view text, size_t n);
