/*
 * Splits command text into words, reads numbers from them and formats values and outside text for
 * output. The splitters return views into the caller's text, so that text must outlive them. The
 * number readers return nullopt unless the entire token is a finite value in range.
 */
#include "app/tokens.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace app {

namespace {

// A line feed is not a blank here: it would become part of a word.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

template <class T>
std::optional<T> parse_whole(std::string_view s) {
    T v{};
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // from_chars stops at the first character that does not fit, so "12abc" succeeds with p at the
    // "a"; comparing p with end rejects it.
    if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

}  // namespace

std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        // Trailing blanks leave i equal to start, and no empty word is added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Blanks inside the rest survive: "set name  a b " with n = 2 gives "a b". With n words or fewer
// in the line the result is empty.
std::string_view rest_after_words(std::string_view line, size_t n) {
    size_t i = 0;
    for (size_t w = 0; w < n; ++w) {
        while (i < line.size() && is_blank(line[i])) ++i;
        while (i < line.size() && !is_blank(line[i])) ++i;
    }
    while (i < line.size() && is_blank(line[i])) ++i;
    size_t end = line.size();
    while (end > i && is_blank(line[end - 1])) --end;
    return line.substr(i, end - i);
}

std::optional<int64_t> parse_int(std::string_view s) {
    return parse_whole<int64_t>(s);
}
std::optional<uint64_t> parse_uint(std::string_view s) {
    // from_chars would wrap "-1" into a huge unsigned value.
    if (!s.empty() && s[0] == '-') return std::nullopt;
    return parse_whole<uint64_t>(s);
}

#if defined(__EMSCRIPTEN__)
// The browser build's C++ library has no floating-point from_chars/to_chars; strtod and the
// shortest %g that reads back to the same value take their place, held to the same grammar
// (no blanks, no plus sign, no hexadecimal).
std::optional<double> parse_real(std::string_view s) {
    if (s.empty() || is_blank(s[0]) || s[0] == '+' || s.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string format_real(double v) {
    char buf[64];
    // Seventeen significant digits are enough for any finite double; 0.1 stops at one digit.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}
#else
std::optional<double> parse_real(std::string_view s) {
    std::optional<double> v = parse_whole<double>(s);
    // from_chars accepts "inf" and "nan" as numbers, so they are turned away here.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string format_real(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
}
#endif

std::string shown(std::string_view s) {
    constexpr size_t kShown = 40;
    std::string out;
    // The byte must be unsigned: as a signed char, UTF-8 bytes from 0x80 up would be negative and
    // count as control bytes.
    for (const unsigned char c : s.substr(0, kShown)) {
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            // High half first, then low: 0x1b gives 1 and b.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    // The limit counts input bytes, so escapes can make the result longer than 40.
    if (s.size() > kShown) out += "...";
    return out;
}

std::string quoted(std::string_view s) {
    // Appended rather than concatenated: GCC 12's optimiser mistakes "'" + string for an
    // overlapping copy and warns about it.
    std::string out = "'";
    out += shown(s);
    out += '\'';
    return out;
}

}  // namespace app
