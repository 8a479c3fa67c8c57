#pragma once
#include <string_view>
#include <vector>

namespace eng::synth {

// Frequency in Hz of a note name: a letter A–G, an optional # or b, an octave ("A4" = 440,
// "C#5", "Bb3"). Throws std::invalid_argument for anything else.
double note_frequency(std::string_view name);

struct Note {
    double beat = 0;            // where it starts, in beats from the start of the line
    double beats = 0;           // how long it lasts
    std::vector<double> freqs;  // one per chord member; empty for a hit
    bool hit = false;           // "x": an unpitched hit, pitched by its voice
};

// Reads a line of music, tokens separated by spaces:
//   C5:1     a note lasting one beat; the length may be 0.5, 1/3 or 3/2 and defaults to the last one
//   C4+E4+G4:2   a chord     r:1  a rest     x:0.5  a hit
//   |        a bar line: with beats_per_bar > 0 every bar must add up to it
//   [ ... ]*4    the enclosed tokens four times
// Throws std::invalid_argument describing the first fault.
std::vector<Note> parse_notes(std::string_view text, double beats_per_bar);

}  // namespace eng::synth
