/*
 * Renders short sound recipes into 16-bit samples and judges them by measurement: peak level,
 * pitch, length, silent stretches and the jump where a loop wraps. A test builds layers with
 * layer(), changes the fields it cares about, wraps them with recipe_of() and hands the result to
 * render(); peak_of(), pitch_between() and largest_step() then read the samples. Recipes speak in
 * seconds, so the tests turn window limits into sample indexes through kRate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/synth.h"
#include "engine/types.h"

using namespace eng::synth;

namespace {

constexpr double kRate = kSampleRate;
const int kFullScale = int(std::lround(kPeak * 32767));

Layer layer(Wave w, double freq, double duration) {
    Layer l;
    l.wave = w;
    l.freq = {freq, freq};
    l.duration = duration;
    return l;
}

Recipe recipe_of(std::vector<Layer> layers) {
    Recipe r;
    r.name = "test";
    r.layers = std::move(layers);
    return r;
}

// The limits are sample indexes and the end is clipped to the buffer. A window that starts past
// the end gives 0, the same answer as silence.
int peak_of(const std::vector<int16_t>& y, size_t from = 0, size_t to = SIZE_MAX) {
    int p = 0;
    for (size_t i = from; i < std::min(to, y.size()); ++i) p = std::max(p, std::abs(int(y[i])));
    return p;
}

// Upward zero crossings per second over [from, to) seconds: the pitch of a plain tone.
double pitch_between(const std::vector<int16_t>& y, double from, double to) {
    // The end is clipped but the division below uses the whole window, so a window reaching past
    // the sound reads too low. 352 crossings between 0.1 and 0.9 s give 352 / 0.8 = 440 Hz.
    size_t a = size_t(from * kRate), b = std::min(y.size(), size_t(to * kRate));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        if (y[i - 1] < 0 && y[i] >= 0) ++crossings;
    return crossings / (to - from);
}

int largest_step(const std::vector<int16_t>& y) {
    int m = 0;
    for (size_t i = 1; i < y.size(); ++i) m = std::max(m, std::abs(int(y[i]) - int(y[i - 1])));
    return m;
}

}  // namespace

TEST(AudioSynth, OneShotIsNormalisedAndStartsAndEndsInSilence) {
    // Loud, quiet, and a click whose peak falls in the fade-in: each ends at the same peak.
    Layer loud = layer(Wave::square, 220, 0.2);
    Layer quiet = layer(Wave::sine, 440, 0.2);
    quiet.volume = 0.01;
    Layer click = layer(Wave::sine, 3000, 0.0005);
    click.env = {0, 0, 1, 0.001};
    for (const Layer& l : {loud, quiet, click}) {
        const std::vector<int16_t> y = render(recipe_of({l}));
        ASSERT_GT(y.size(), 4u);
        EXPECT_EQ(peak_of(y), kFullScale);
        EXPECT_EQ(y.front(), 0);
        EXPECT_EQ(y.back(), 0);
        // The neighbours of the silent end samples must be quiet too, which tells a real fade from
        // a single zero in front of a jump.
        EXPECT_LT(std::abs(y[1]), kFullScale / 20);
        EXPECT_LT(std::abs(y[y.size() - 2]), kFullScale / 20);
    }
}

TEST(AudioSynth, SilentRecipeIsADataError) {
    Layer l = layer(Wave::sine, 440, 0.1);
    l.env = {0, 0, 0, 0.05};  // no attack, nothing sustained: the level never leaves zero
    EXPECT_THROW(render(recipe_of({l})), eng::DataError);
}

TEST(AudioSynth, LengthIsKnownBeforeRendering) {
    Layer a = layer(Wave::sine, 300, 0.3);
    a.env.release = 0.1;
    Layer b = layer(Wave::noise, 0, 0.1);
    b.freq = {};
    b.start = 0.5;
    Recipe echoing = recipe_of({a});
    echoing.echo = {0.1, 0.5, 0.3};
    Recipe looping = recipe_of({a});
    looping.loop = true;
    for (const Recipe& r : {recipe_of({a}), recipe_of({a, b}), echoing, looping})
        EXPECT_EQ(render(r).size(), length_samples(r));
    // Layer b starts at 0.5, lasts 0.1 and has a default release of 0.02, hence 0.62 s; layer a is
    // over at 0.3 + 0.1 = 0.4 s.
    EXPECT_EQ(length_samples(recipe_of({a, b})),
              size_t(std::ceil(0.62 * kRate)));                            // b's end with its release
    EXPECT_EQ(length_samples(looping), size_t(std::lround(0.3 * kRate)));  // a loop ends with its gate
}

TEST(AudioSynth, PitchFollowsFrequencyAndSweep) {
    for (Wave w : {Wave::sine, Wave::square, Wave::saw, Wave::triangle}) {
        const std::vector<int16_t> y = render(recipe_of({layer(w, 440, 1.0)}));
        EXPECT_NEAR(pitch_between(y, 0.1, 0.9), 440, 5) << int(w);
    }
    Layer up = layer(Wave::sine, 200, 1.0);
    up.freq.to = 800;
    const std::vector<int16_t> y = render(recipe_of({up}));
    // The default sweep multiplies: the pitch at time t is 200 * 4^t. The middle of this window is
    // t = 0.05, about 214 Hz, and of the next t = 0.95, about 746 Hz. One crossing more or less in
    // 0.1 s shifts the reading by 10 Hz, which the tolerances allow for.
    EXPECT_NEAR(pitch_between(y, 0.0, 0.1), 200 * std::pow(4.0, 0.05), 15);
    EXPECT_NEAR(pitch_between(y, 0.9, 1.0), 200 * std::pow(4.0, 0.95), 30);
    up.freq.curve = Curve::linear;
    // Halfway, a linear sweep is at (200 + 800) / 2 = 500 Hz, where the multiplying one would be
    // at 400.
    EXPECT_NEAR(pitch_between(render(recipe_of({up})), 0.45, 0.55), 500, 20);
}

TEST(AudioSynth, LayersStartAtTheirOffset) {
    Layer late = layer(Wave::sine, 500, 0.1);
    late.start = 0.25;
    Layer early = layer(Wave::sine, 500, 0.05);
    // The default release would carry this layer on to 0.07 s, into the window that must be
    // silent.
    early.env.release = 0;
    const std::vector<int16_t> y = render(recipe_of({early, late}));
    EXPECT_EQ(peak_of(y, size_t(0.06 * kRate), size_t(0.25 * kRate)), 0);
    EXPECT_GT(peak_of(y, size_t(0.26 * kRate)), kFullScale / 2);
}

TEST(AudioSynth, EnvelopeShapesTheLevel) {
    Layer l = layer(Wave::sine, 400, 1.0);
    l.env = {0.2, 0.3, 0.25, 0.1};
    const std::vector<int16_t> y = render(recipe_of({l}));
    // Ten milliseconds hold four periods of 400 Hz, enough for a peak to show the level. By 0.06 s
    // the 0.2 s attack has climbed to 0.06 / 0.2 = 0.3 of the top.
    const int rising = peak_of(y, size_t(0.05 * kRate), size_t(0.06 * kRate));
    const int top = peak_of(y, size_t(0.19 * kRate), size_t(0.21 * kRate));
    const int sustained = peak_of(y, size_t(0.7 * kRate), size_t(0.8 * kRate));
    EXPECT_NEAR(double(rising) / top, 0.3, 0.06);
    EXPECT_NEAR(double(sustained) / top, 0.25, 0.03);
    EXPECT_EQ(peak_of(y, size_t(1.1 * kRate)), 0);  // the release is over
}

TEST(AudioSynth, FiltersRemoveTheBandTheyCut) {
    Layer white = layer(Wave::noise, 0, 0.5);
    white.freq = {};
    Layer dark = white, bright = white;
    dark.lowpass = {400, 400};
    bright.highpass = {5000, 5000};
    // Noise has no pitch, but its crossing rate still tells slow content from fast.
    const double all = pitch_between(render(recipe_of({white})), 0.05, 0.45);
    const double low = pitch_between(render(recipe_of({dark})), 0.05, 0.45);
    const double high = pitch_between(render(recipe_of({bright})), 0.05, 0.45);
    EXPECT_LT(low, all / 5);
    EXPECT_GT(high, all);
}

TEST(AudioSynth, NoiseIsRepeatableAndSeeded) {
    Layer n = layer(Wave::noise, 0, 0.2);
    n.freq = {};
    EXPECT_EQ(render(recipe_of({n})), render(recipe_of({n})));
    Layer other = n;
    other.seed = 99;
    EXPECT_NE(render(recipe_of({n})), render(recipe_of({other})));
}

TEST(AudioSynth, EchoRepeatsAfterItsDelay) {
    Layer tick = layer(Wave::sine, 1000, 0.01);
    tick.env = {0.001, 0, 1, 0.005};
    Recipe r = recipe_of({tick});
    r.echo = {0.2, 0.5, 0.5};
    const std::vector<int16_t> y = render(r);
    // The tick is over after 0.01 + 0.005 s, so nothing may sound before the first echo at 0.2 s.
    EXPECT_EQ(peak_of(y, size_t(0.05 * kRate), size_t(0.19 * kRate)), 0);
    const int first = peak_of(y, size_t(0.2 * kRate), size_t(0.23 * kRate));
    const int second = peak_of(y, size_t(0.4 * kRate), size_t(0.43 * kRate));
    EXPECT_NEAR(double(first) / kFullScale, 0.5, 0.05);
    EXPECT_NEAR(double(second) / first, 0.5, 0.05);
}

TEST(AudioSynth, LoopWrapsWithoutASeam) {
    // 101.3 Hz over 0.5 s ends mid-period: cut naively, the wrap would jump by most of the range.
    Recipe r = recipe_of({layer(Wave::sine, 101.3, 0.5), layer(Wave::triangle, 233.7, 0.5)});
    r.layers[1].volume = 0.5;
    r.loop = true;
    const std::vector<int16_t> y = render(r);
    // Looped playback goes from the last sample to the first, so that jump may be no larger than a
    // step found inside the sound.
    const int wrap = std::abs(int(y.front()) - int(y.back()));
    EXPECT_LE(wrap, largest_step(y));
    EXPECT_LE(std::abs(y.front()), largest_step(y));  // a first play starts on a zero crossing
    EXPECT_EQ(peak_of(y), kFullScale);
}
