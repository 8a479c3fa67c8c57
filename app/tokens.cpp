#include "app/tokens.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

template <class T>
std::optional<T> parse_whole(std::string_view s) {
    T v{};
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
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
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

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

std::optional<int64_t> parse_int(std::string_view s) { return parse_whole<int64_t>(s); }
std::optional<uint64_t> parse_uint(std::string_view s) {
    // from_chars would wrap "-1" into a huge unsigned value.
    if (!s.empty() && s[0] == '-') return std::nullopt;
    return parse_whole<uint64_t>(s);
}

std::optional<double> parse_real(std::string_view s) {
    std::optional<double> v = parse_whole<double>(s);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string format_real(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
}

std::string shown(std::string_view s) {
    constexpr size_t kShown = 40;
    std::string out;
    for (const unsigned char c : s.substr(0, kShown)) {
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    if (s.size() > kShown) out += "...";
    return out;
}

std::string quoted(std::string_view s) { return "'" + shown(s) + "'"; }

}  // namespace app
