/*
 * Parses sound recipes written in JSON and checks the flat list of layers that comes out. Plain
 * layers are read field by field, while repeats and note sequences are unfolded into more layers
 * of the same kind, with start, length, pitch and volume already worked out. The faulty recipes
 * must each give a message that starts with the file and names the place. Only the last test reads
 * recipes from disk.
 */
#include <gtest/gtest.h>

#include "engine/audio/note_sequence.h"
#include "engine/audio/sound_recipe.h"
#include "engine/types.h"
#include "tests/engine/audio_test_support.h"

using eng::parse_recipe;
using eng::synth::Layer;
using eng::synth::Recipe;
using eng::synth::Wave;

namespace {

// No file is involved: the second argument becomes the recipe's name, and the third only heads the
// fault messages.
Recipe parse(const std::string& text) {
    return parse_recipe(text, "snd_test", "snd_test.json");
}

// A recipe that is wrongly accepted gives a text without the file name in front, so the check on
// the start of the message catches it.
std::string fault_of(const std::string& text) {
    try {
        parse(text);
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "(accepted)";
}

}  // namespace

TEST(AudioRecipe, LayersReadEveryField) {
    const Recipe r = parse(R"({
      "about": "a test",
      "layers": [
        {"wave": "square", "start": 0.1, "duration": 0.2, "freq": ["A4", 880], "curve": "linear",
         "duty": 0.25, "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.5, "release": 0.03},
         "vibrato": {"rate": 6, "depth": 0.5}, "tremolo": {"rate": 10, "depth": 0.3},
         "fm": {"ratio": 2, "index": 1.5}, "lowpass": [3000, 500], "highpass": 80, "resonance": 2,
         "drive": 1.5, "volume": 0.7, "seed": 42},
        {"wave": "noise", "duration": 0.05}
      ]})");
    EXPECT_EQ(r.name, "snd_test");
    ASSERT_EQ(r.layers.size(), 2u);
    const Layer& l = r.layers[0];
    EXPECT_EQ(l.wave, Wave::square);
    EXPECT_DOUBLE_EQ(l.start, 0.1);
    // A note name and a plain number may stand in the same pair: A4 is 440 Hz, the sweep's start.
    EXPECT_DOUBLE_EQ(l.freq.from, 440);
    EXPECT_DOUBLE_EQ(l.freq.to, 880);
    EXPECT_EQ(l.freq.curve, eng::synth::Curve::linear);
    EXPECT_DOUBLE_EQ(l.env.sustain, 0.5);
    EXPECT_DOUBLE_EQ(l.lowpass.to, 500);
    // A single number stands for both ends of a sweep, so the value stays at 80 throughout.
    EXPECT_DOUBLE_EQ(l.highpass.from, 80);
    EXPECT_DOUBLE_EQ(l.highpass.to, 80);
    EXPECT_EQ(l.seed, 42u);
    EXPECT_FALSE(r.layers[1].freq.active());  // plain noise: a new value every sample
    EXPECT_FALSE(r.loop);
}

TEST(AudioRecipe, RepeatCopiesALayerQuieterEachTime) {
    const Recipe r = parse(R"({"layers": [{"wave": "noise", "start": 0.1, "duration": 0.01,
                                           "repeat": {"count": 3, "every": 0.05, "fade": 0.5}}]})");
    // The count includes the first sound: the copies start at 0.1, 0.15 and 0.2 s, with volumes 1,
    // 0.5 and 0.25.
    ASSERT_EQ(r.layers.size(), 3u);
    EXPECT_DOUBLE_EQ(r.layers[2].start, 0.2);
    EXPECT_DOUBLE_EQ(r.layers[2].volume, 0.25);
    // Each copy needs a seed of its own, or the same noise would simply be heard again.
    EXPECT_NE(r.layers[0].seed, r.layers[1].seed);
}

TEST(AudioRecipe, SequencePlacesInstrumentsOnTheNotes) {
    // 120 bpm: half a second a beat.
    const Recipe r = parse(R"({"sequence": {"tempo": 120, "beats_per_bar": 3, "start": 0.25, "voices": [
        {"instrument": [{"wave": "triangle"}, {"wave": "sine", "ratio": [2, 1], "volume": 0.5}],
         "notes": ["A4:1 r:1", "C5+E5:1 |"], "gate": 0.8, "transpose": 12, "volume": 0.5},
        {"instrument": {"wave": "noise", "duration": 0.05, "highpass": 5000}, "notes": "x:1 x x |"},
        {"instrument": {"wave": "sine", "freq": [150, 50]}, "hit": "C2", "notes": "x:3 |"}]}})");
    // The first voice has three pitches, A4, C5 and E5, each played by two instrument layers. The
    // second has three hits and the third has one, with one layer each.
    ASSERT_EQ(r.layers.size(), 6u + 3u + 1u);
    const Layer& a = r.layers[0];
    EXPECT_DOUBLE_EQ(a.start, 0.25);
    // One beat of 0.5 s, shortened by the gate to 0.4 s.
    EXPECT_DOUBLE_EQ(a.duration, 0.5 * 0.8);
    EXPECT_NEAR(a.freq.from, 880, 1e-9);  // transposed an octave
    EXPECT_DOUBLE_EQ(a.volume, 0.5);
    const Layer& octave = r.layers[1];
    // The ratio pair multiplies the transposed pitch of 880 Hz, so this layer falls from 1760 to
    // 880.
    EXPECT_NEAR(octave.freq.from, 1760, 1e-9);
    EXPECT_NEAR(octave.freq.to, 880, 1e-9);
    // The volume of the voice, 0.5, multiplies the template's own 0.5.
    EXPECT_DOUBLE_EQ(octave.volume, 0.25);
    // The two strings of notes form one line: A4 and the rest take a beat each, 1 s together, and
    // the chord fills the third beat of the bar.
    EXPECT_DOUBLE_EQ(r.layers[2].start, 0.25 + 1.0);  // the chord after the rest
    // Layers are laid out pitch by pitch, each pitch with both templates, so 0 and 1 belong to A4,
    // 2 and 3 to C5, and 4 starts E5.
    EXPECT_NEAR(r.layers[4].freq.from, 2 * eng::synth::note_frequency("E5"), 1e-9);

    // The hits of the second voice are layers 6 to 8. The third falls on beat 2, which is 1 s
    // after the sequence's start.
    const Layer& hat = r.layers[8];
    EXPECT_DOUBLE_EQ(hat.start, 0.25 + 1.0);
    EXPECT_DOUBLE_EQ(hat.duration, 0.05);  // its own length, not the note's
    EXPECT_FALSE(hat.freq.active());
    EXPECT_NE(r.layers[6].seed, r.layers[7].seed);  // every hit has noise of its own
    const Layer& kick = r.layers[9];
    EXPECT_DOUBLE_EQ(kick.freq.from, 150);  // a fixed pitch ignores the note
    // Three beats are 1.5 s. This voice gives no gate, so 0.9 applies.
    EXPECT_DOUBLE_EQ(kick.duration, 1.5 * 0.9);
}

TEST(AudioRecipe, FaultsNameTheirPlace) {
    // Each text has one fault, and the fragment beside it must appear in the message. Some faults
    // depend on two values together: a loop of 0.2 s is too short for a crossfade of 0.1 s, since
    // four of those need 0.4 s.
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 440}], "volume": 2})",
         "volume: unknown key"},
        {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 440, "atack": 0.1}]})",
         "layers[0].atack: unknown key"},
        {R"({"layers": [{"duration": 0.1}]})", "layers[0].wave: missing"},
        {R"({"layers": [{"wave": "pulse", "duration": 0.1, "freq": 440}]})", "unknown wave 'pulse'"},
        {R"({"layers": [{"wave": "noise"}]})", "layers[0].duration: missing"},
        {R"({"layers": [{"wave": "noise", "duration": -1}]})", "layers[0].duration: must lie between"},
        {R"({"layers": [{"wave": "noise", "duration": "long"}]})", "duration: must be a number"},
        {R"({"layers": [{"wave": "saw", "duration": 0.1}]})", "layers[0].freq: missing"},
        {R"({"layers": [{"wave": "saw", "duration": 0.1, "freq": "Z9"}]})", "'Z9' is not a note"},
        {R"({"layers": [{"wave": "saw", "duration": 0.1, "freq": [1, 2, 3]}]})", "[from, to] pair"},
        {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 440, "duty": 0.3}]})", "square waves only"},
        {R"({"layers": [{"wave": "noise", "duration": 0.1, "fm": {"ratio": 2}}]})", "pitched waves only"},
        {R"({"layers": [{"wave": "noise", "duration": 0.1, "envelope": {"sustain": 2}}]})",
         "envelope.sustain"},
        {R"({"layers": [{"wave": "noise", "duration": 0.1, "vibrato": {"depth": 1}}]})",
         "vibrato.rate: missing"},
        {R"({"layers": [{"wave": "noise", "duration": 0.1, "repeat": {"count": 2}}]})",
         "needs count and every"},
        {R"({"loop": true, "layers": [{"wave": "noise", "duration": 1}], "echo": {"delay": 0.1, "mix": 0.5}})",
         "cannot echo"},
        {R"({"loop": true, "crossfade": 0.1, "layers": [{"wave": "noise", "duration": 0.2}]})",
         "four crossfades"},
        {R"({"loop": 1, "layers": [{"wave": "noise", "duration": 1}]})", "loop: must be true or false"},
        {R"({"about": "nothing"})", "has no layers and no sequence"},
        {R"([1, 2])", "must be an object"},
        {R"({"layers": [)", "not valid JSON"},
        {R"({"sequence": {"voices": []}})", "sequence.tempo: missing"},
        {R"({"sequence": {"tempo": 120, "voices": []}})", "sequence.voices: must be a non-empty list"},
        {R"({"sequence": {"tempo": 120, "voices": [{"notes": "C4"}]}})", "voices[0].instrument: missing"},
        {R"({"sequence": {"tempo": 120, "voices": [{"instrument": {"wave": "sine", "start": 1}, "notes": "C4"}]}})",
         "a template starts on its note"},
        {R"({"sequence": {"tempo": 120, "voices": [{"instrument": {"wave": "sine"}, "notes": "C4 Q4"}]}})",
         "sequence.voices[0].notes: 'Q4' is not a note"},
        {R"({"sequence": {"tempo": 120, "beats_per_bar": 4, "voices": [{"instrument": {"wave": "sine"}, "notes": "C4:3 |"}]}})",
         "bar 1 holds 3"},
        {R"({"sequence": {"tempo": 120, "voices": [{"instrument": {"wave": "sine"}, "notes": [4]}]}})",
         "notes[0]: must be a string"},
    };
    for (const Case& c : cases) {
        const std::string fault = fault_of(c.text);
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the file name.
        EXPECT_EQ(fault.rfind("snd_test.json: ", 0), 0u) << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << "expected '" << c.fault << "' in: " << fault;
    }
}

TEST(AudioRecipe, FileNameIsTheSoundNameAndNamesTheFaults) {
    audio_test::TempDir dir;
    const std::string good =
        dir.write("snd_ping.json", R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": 880}]})");
    // The name is the file's own name without folder and extension.
    EXPECT_EQ(eng::read_recipe(good).name, "snd_ping");
    const std::string bad = dir.write("snd_bad.json", R"({"layers": [{"wave": "sine", "duration": 0.1}]})");
    try {
        eng::read_recipe(bad);
        FAIL() << "accepted";
    } catch (const eng::DataError& e) {
        // The message opens with the full path that write returned, followed at once by the place
        // inside the recipe.
        EXPECT_EQ(std::string(e.what()).rfind(bad + ": layers[0].freq", 0), 0u) << e.what();
    }
    // A file that is not there is reported as a DataError too, so a caller needs to catch only one
    // type.
    EXPECT_THROW(eng::read_recipe((dir.path() / "snd_absent.json").string()), eng::DataError);
}
