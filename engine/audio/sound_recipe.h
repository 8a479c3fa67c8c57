#pragma once
#include <string>
#include <string_view>

#include "engine/audio/synth.h"

namespace eng {

// A sound recipe is a JSON object:
//   "about":     what the sound is for (free text, not used)
//   "loop":      true for a sound meant to repeat seamlessly; "crossfade": seconds blended at its seam
//   "layers":    [ layer, ... ]
//   "sequence":  { "tempo": bpm, "beats_per_bar": n, "start": s,
//                  "voices": [ { "instrument": template or [templates], "notes": "C5:1 E5 ...",
//                                "gate": 0..1, "transpose": semitones, "volume": v, "hit": "C2" } ] }
//   "echo":      { "delay": s, "feedback": 0..0.9, "mix": 0..1 }
// A layer: "wave" (sine square triangle saw noise brown), "start", "duration", "freq" (Hz or a note
// name, or [from, to]), "curve" (exp | linear), "sweep_time", "duty", "envelope" {attack decay
// sustain release}, "vibrato" {rate depth}, "tremolo" {rate depth}, "fm" {ratio index},
// "lowpass" / "highpass" / "bandpass" (Hz or [from, to]), "resonance", "drive", "volume", "seed",
// "repeat" {count every fade}. A template is a layer without start, whose pitch is the note's times
// "ratio" (or a fixed "freq"), and whose length is the note's unless it sets "duration".
// Unknown keys are faults, so a misspelt key never silently falls back to a default.

// The sound takes its name from the file's stem. Throws DataError naming the file and the fault.
synth::Recipe read_recipe(const std::string& path);
// `source` names the recipe in error messages.
synth::Recipe parse_recipe(std::string_view json_text, const std::string& name, const std::string& source);

}  // namespace eng
