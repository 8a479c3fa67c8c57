#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The words of a command line, split on spaces and tabs (a trailing CR from a CR LF file included).
std::vector<std::string_view> split_words(std::string_view line);
// The line after its first `n` words and the blanks that follow them.
std::string_view rest_after_words(std::string_view line, size_t n);

// Whole-token numbers only: "12abc", "", "+3", "1e999" and "nan" are all rejected, so a typo
// never turns into a silently different run.
std::optional<int64_t> parse_int(std::string_view s);
std::optional<uint64_t> parse_uint(std::string_view s);
std::optional<double> parse_real(std::string_view s);

// Outside text echoed in an error: cut short, so a runaway line does not come back whole, and
// with control bytes written as \xNN, so an error line can never move a terminal's cursor.
std::string shown(std::string_view s);
// The same between single quotes.
std::string quoted(std::string_view s);

// The shortest text that reads back as exactly the same value, so recordings replay bit for bit.
std::string format_real(double v);

}  // namespace app
