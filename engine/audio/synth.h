#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::synth {

// Mono at 22.05 kHz: phone speakers give little above 10 kHz, and half the rate halves both the
// start-up synthesis and the memory of the bank. The mixer converts to the device rate on load.
inline constexpr int kSampleRate = 22050;
// Every finished sound peaks here (about -1 dBFS), so no sound is louder than another by accident
// and the mixer has headroom for a few sounds at once.
inline constexpr double kPeak = 0.891;

enum class Wave { sine, square, triangle, saw, noise, brown };
enum class Curve { exponential, linear };

// A value that moves from `from` to `to` over a layer (a pitch or a filter cutoff).
struct Glide {
    double from = 0, to = 0;
    Curve curve = Curve::exponential;
    bool active() const { return from > 0; }
};

struct Envelope {
    double attack = 0.002;  // seconds to full level
    double decay = 0;       // seconds from full level to sustain
    double sustain = 1;     // level held until the gate ends
    double release = 0.02;  // seconds from the gate's end to silence
};

struct Modulation {
    double rate = 0;   // Hz
    double depth = 0;  // vibrato: semitones; tremolo: 0..1 of the level
};

struct Fm {
    double ratio = 0;  // modulator frequency / carrier frequency; 0 = no FM
    double index = 0;  // phase deviation in radians
};

// One voice of a sound: an oscillator or noise source shaped by an envelope and filters.
struct Layer {
    Wave wave = Wave::sine;
    double start = 0;       // seconds from the start of the sound
    double duration = 0;    // gate length in seconds; the release follows it
    Glide freq;             // Hz; for noise the sample-and-hold rate (inactive: a new value every sample)
    double sweep_time = 0;  // seconds the pitch glide takes; 0 = the whole gate
    double duty = 0.5;      // square only
    Envelope env;
    Modulation vibrato, tremolo;
    Fm fm;
    Glide lowpass, highpass, bandpass;  // cutoff in Hz, inactive = off
    double resonance = 0.707;
    double drive = 0;  // soft saturation gain; 0 = clean
    double volume = 1;
    uint32_t seed = 1;

    double end() const { return start + duration + env.release; }
};

struct Echo {
    double delay = 0;  // seconds; 0 = no echo
    double feedback = 0;
    double mix = 0;
    bool active() const { return delay > 0 && mix > 0; }
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
    bool loop = false;
    // Loops only: the seconds of the loop's end that are blended into its start so the seam vanishes.
    double crossfade = 0.05;
    Echo echo;
};

// Samples of the finished sound, known without rendering it.
size_t length_samples(const Recipe& r);

// The finished sound: mixed, faded at both ends (one-shots) or made seamless (loops), and
// peak-normalised to kPeak. Throws DataError when the recipe renders to silence.
std::vector<int16_t> render(const Recipe& r);

}  // namespace eng::synth
