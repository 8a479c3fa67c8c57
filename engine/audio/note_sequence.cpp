/*
 * Turns a line of note text into timed notes for the synthesiser. parse_notes splits the text into
 * tokens, unrolls the repeated groups into one flat list, then walks that list with a running
 * beat, reading each token's length and pitches and checking the bars as it goes. Malformed text
 * throws std::invalid_argument, so a caller gets the whole sequence or none of it.
 */
#include "engine/audio/note_sequence.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace eng::synth {

namespace {

constexpr double kTolerance = 1e-6;
constexpr int kMaxRepeat = 64;

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Brackets need no spaces around them, but the closing one keeps its count: "[c4 d4]*2" gives "[",
// "c4", "d4", "]*2". A bar line is not split off, so it must stand between spaces.
std::vector<std::string> split_tokens(std::string_view text) {
    std::string spaced;
    for (char c : text) {
        if (c == '[')
            spaced += " [ ";
        else if (c == ']')
            spaced += " ]";
        else
            spaced += c;
    }
    std::vector<std::string> out;
    std::string cur;
    for (char c : spaced) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!cur.empty()) out.push_back(std::move(cur));
            // The string was just moved from; clear() puts it back in a known empty state.
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

// Copies tokens from `pos` into `out`, unrolling [ ... ]*N groups; returns at the group's end.
void unroll(const std::vector<std::string>& tokens, size_t& pos, std::vector<std::string>& out, bool nested) {
    while (pos < tokens.size()) {
        const std::string& t = tokens[pos++];
        if (t == "[") {
            std::vector<std::string> group;
            // The inner call shares pos and returns just past the closing token, which is why that
            // token is at pos - 1. Nested counts multiply: [[c4]*2]*3 gives six notes.
            unroll(tokens, pos, group, true);
            const std::string& close = tokens[pos - 1];
            const std::string count_text = close.substr(close.find('*') + 1);
            char* end = nullptr;
            long n = std::strtol(count_text.c_str(), &end, 10);
            // The star is tested first: without one, find() + 1 wraps to 0 and count_text is the
            // whole token. Too large a number saturates in strtol and fails the upper limit.
            if (close.find('*') == std::string::npos || count_text.empty() || *end != '\0' || n < 1 ||
                n > kMaxRepeat)
                throw std::invalid_argument("a group must close with ]*N, N from 1 to 64, not " +
                                            quoted(close));
            for (long k = 0; k < n; ++k) out.insert(out.end(), group.begin(), group.end());
        } else if (t[0] == ']') {
            if (!nested) throw std::invalid_argument(quoted(t) + " closes no group");
            return;
        } else {
            out.push_back(t);
        }
    }
    if (nested) throw std::invalid_argument("a group opened with [ is never closed");
}

// Reads a length in beats, either a number or one fraction: "3/2" gives 1.5. Both parts must be
// above zero, so a division by zero cannot happen, and "1/2/3" fails at the second slash.
double parse_length(const std::string& s, const std::string& token) {
    auto number = [&](const std::string& part) {
        char* end = nullptr;
        double v = std::strtod(part.c_str(), &end);
        if (part.empty() || *end != '\0' || !(v > 0) || !std::isfinite(v))
            throw std::invalid_argument(quoted(token) + ": bad length");
        return v;
    };
    auto slash = s.find('/');
    if (slash == std::string::npos) return number(s);
    return number(s.substr(0, slash)) / number(s.substr(slash + 1));
}

}  // namespace

// Equal temperament from A4 = 440 Hz, with octaves starting at C. "A4" gives 12 * 5 + 9 = 69,
// hence 440 Hz; "C4" gives 60, about 261.6 Hz.
double note_frequency(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) throw std::invalid_argument(quoted(name) + " is not a note");
    char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw std::invalid_argument(quoted(name) + " is not a note");
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    // Only the first letter ignores case; a second character b means flat, so "bb4" is B flat. An
    // accidental may cross the octave: "Cb4" gives 59, the same as "B3".
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    std::string octave(name.substr(i));
    char* end = nullptr;
    long oct = std::strtol(octave.c_str(), &end, 10);
    if (octave.empty() || *end != '\0' || oct < 0 || oct > 9)
        throw std::invalid_argument(quoted(name) + " is not a note");
    int midi = 12 * (int(oct) + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<Note> parse_notes(std::string_view text, double beats_per_bar) {
    std::vector<std::string> tokens;
    {
        const std::vector<std::string> raw = split_tokens(text);
        size_t pos = 0;
        unroll(raw, pos, tokens, false);
    }
    std::vector<Note> notes;
    // The length carries over from token to token, rests included: in "c4:1/2 d4" both notes last
    // half a beat. The first token defaults to one beat.
    double beat = 0, bar_start = 0, length = 1;
    int bar = 1;
    // The tolerance absorbs rounding in lengths such as 1/3. With beats_per_bar at zero or below,
    // bars are counted but not checked.
    auto check_bar = [&] {
        double held = beat - bar_start;
        if (beats_per_bar > 0 && std::abs(held - beats_per_bar) > kTolerance)
            throw std::invalid_argument("bar " + std::to_string(bar) + " holds " + std::to_string(held) +
                                        " beats, not " + std::to_string(beats_per_bar));
        bar_start = beat;
        ++bar;
    };
    for (const std::string& t : tokens) {
        if (t == "|") {
            check_bar();
            continue;
        }
        const auto colon = t.find(':');
        const std::string head = t.substr(0, colon);
        if (colon != std::string::npos) length = parse_length(t.substr(colon + 1), t);
        Note n;
        n.beat = beat;
        n.beats = length;
        if (head == "x") {
            n.hit = true;
        } else if (head != "r") {
            size_t from = 0;
            // The bound includes head.size(), so a trailing plus, as in "c4+", yields an empty
            // member that note_frequency rejects.
            while (from <= head.size()) {
                size_t plus = head.find('+', from);
                std::string member =
                    head.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                n.freqs.push_back(note_frequency(member));
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
        // A rest adds no note but still moves the beat on, so later notes keep their place.
        if (n.hit || !n.freqs.empty()) notes.push_back(std::move(n));
        beat += length;
    }
    // A last bar without a closing bar line must be full too; after a closing one nothing is left
    // to check.
    if (beat - bar_start > kTolerance) check_bar();
    return notes;
}

}  // namespace eng::synth
