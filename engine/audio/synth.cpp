#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/types.h"

namespace eng::synth {

namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kFadeIn = 0.002;   // seconds: long enough to hide a step, short enough to keep a click sharp
constexpr double kFadeOut = 0.008;  // seconds
// Samples between updates of the slowly moving controls (pitch, level, filter cutoff): 0.7 ms,
// far finer than any of them moves audibly.
constexpr size_t kBlock = 16;

// floor() is a library call on the baseline x86-64 target; this is not, and the synthesiser calls
// it for every sample.
double fast_floor(double x) {
    double f = double(int64_t(x));
    return f > x ? f - 1 : f;
}

double wrap01(double x) {
    return x - fast_floor(x);
}

// 2^x for |x| <= 2 (a vibrato of up to two octaves); a cubic keeps the pitch within a fifth of a
// cent, and std::exp2 per sample would cost as much as the rest of the voice.
double fast_exp2(double x) {
    static constexpr double kPowers[5] = {0.25, 0.5, 1, 2, 4};
    const double fl = fast_floor(x);
    const double f = x - fl;
    const double p = 1 + f * (0.6960656421638072 + f * (0.224494337302845 + f * 0.07944023841053369));
    return p * kPowers[std::clamp(int(fl), -2, 2) + 2];
}

// std::sin for every sample of every layer would be most of the start-up cost.
class SineTable {
public:
    SineTable() {
        for (size_t i = 0; i <= kSize; ++i) table_[i] = float(std::sin(kTwoPi * double(i) / double(kSize)));
    }
    // sin(2π·cycles)
    float operator()(double cycles) const {
        double p = wrap01(cycles) * double(kSize);
        size_t i = size_t(p);
        if (i >= kSize) i = kSize - 1;
        float f = float(p - double(i));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable& sine() {
    static const SineTable t;
    return t;
}

// Removes the step of a naive square or saw edge, so high notes do not alias into a hiss.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Rational tanh: saturates smoothly and costs a division instead of an exp.
double soft_clip(double x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    double x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(int32_t(state_)) / 2147483648.0;
    }

private:
    uint32_t state_;
};

// The level of an envelope at time t for a gate of the given length; reciprocals are taken once
// because this runs for every sample.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& e, double gate)
        : e_(e),
          gate_(gate),
          inv_attack_(e.attack > 0 ? 1 / e.attack : 0),
          inv_decay_(e.decay > 0 ? 1 / e.decay : 0),
          inv_release_(e.release > 0 ? 1 / e.release : 0),
          at_gate_(held(gate)) {}

    double operator()(double t) const {
        if (t < gate_) return held(t);
        double u = (t - gate_) * inv_release_;
        if (e_.release <= 0 || u >= 1) return 0;
        double k = 1 - u;
        return at_gate_ * k * k;
    }

private:
    double held(double u) const {
        if (u < e_.attack) return u * inv_attack_;
        if (u < e_.attack + e_.decay) {
            double k = 1 - (u - e_.attack) * inv_decay_;
            return e_.sustain + (1 - e_.sustain) * k * k;
        }
        return e_.sustain;
    }

    Envelope e_;
    double gate_, inv_attack_, inv_decay_, inv_release_, at_gate_;
};

// Topology-preserving state-variable filter: stays stable for any cutoff and for gliding ones.
class Svf {
public:
    enum class Mode { low, high, band };
    Svf(Mode mode, double resonance) : mode_(mode), k_(1 / std::max(resonance, 0.1)) {}
    void set_cutoff(double hz) {
        double fc = std::clamp(hz, 10.0, 0.45 * kSampleRate);
        double g = std::tan(kPi * fc / kSampleRate);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double process(double v0) {
        double v3 = v0 - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode_) {
            case Mode::low:
                return v2;
            case Mode::high:
                return v0 - k_ * v1 - v2;
            case Mode::band:
                return v1;
        }
        return v2;
    }

private:
    Mode mode_;
    double k_;
    double a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

double glide_at(const Glide& g, double u) {
    u = std::clamp(u, 0.0, 1.0);
    if (g.to <= 0 || g.to == g.from) return g.from;
    if (g.curve == Curve::linear) return g.from + (g.to - g.from) * u;
    return g.from * std::pow(g.to / g.from, u);
}

struct FilterStage {
    Glide cutoff;
    Svf svf;
    bool gliding() const { return cutoff.to > 0 && cutoff.to != cutoff.from; }
};

// Adds one layer into mix, from sample `first` (the layer's own start) on. Pitch and level are
// worked out once per block and interpolated across it: they move slowly next to the waveform, and
// evaluating them per sample would cost more than everything else the layer does.
void render_layer(const Layer& L, double gate, std::vector<float>& mix, size_t first) {
    const double rate = kSampleRate;
    const size_t span = size_t(std::ceil((gate + L.env.release) * rate));
    if (first >= mix.size()) return;
    const size_t count = std::min(span, mix.size() - first);

    const double inv_rate = 1 / rate;
    const EnvelopeShape envelope(L.env, gate);
    std::vector<FilterStage> filters;
    if (L.highpass.active()) filters.push_back({L.highpass, Svf(Svf::Mode::high, L.resonance)});
    if (L.lowpass.active()) filters.push_back({L.lowpass, Svf(Svf::Mode::low, L.resonance)});
    if (L.bandpass.active()) filters.push_back({L.bandpass, Svf(Svf::Mode::band, L.resonance)});
    const double filter_span = std::max(gate + L.env.release, 1e-6);
    for (FilterStage& s : filters) s.svf.set_cutoff(s.cutoff.from);

    const SineTable& sin1 = sine();
    const bool has_pitch = L.freq.active();
    const double sweep = L.sweep_time > 0 ? L.sweep_time : std::max(gate, 1e-6);
    auto step_at = [&](double t) {  // phase increment per sample
        if (!has_pitch) return 0.0;
        double f = glide_at(L.freq, t / sweep);
        if (L.vibrato.depth > 0) f *= fast_exp2(L.vibrato.depth / 12 * sin1(L.vibrato.rate * t));
        return std::min(f * inv_rate, 0.5);
    };
    auto gain_at = [&](double t) {
        double g = envelope(t) * L.volume;
        if (L.tremolo.depth > 0) g *= 1 - L.tremolo.depth * (0.5 - 0.5 * sin1(L.tremolo.rate * t + 0.25));
        return g;
    };

    const bool tonal = L.wave != Wave::noise && L.wave != Wave::brown;
    const double fm_depth = L.fm.index / kTwoPi;
    Noise noise(L.seed);
    double phase = 0, fm_phase = 0, held = noise.next(), brown = 0;
    const double drive_norm = L.drive > 0 ? 1 / soft_clip(L.drive) : 1;

    double step_a = step_at(0), gain_a = gain_at(0);
    for (size_t b = 0; b < count; b += kBlock) {
        const size_t n = std::min(kBlock, count - b);
        const double t_b = double(b + n) * inv_rate;
        const double step_b = step_at(t_b), gain_b = gain_at(t_b);
        double dt = step_a, g = gain_a;
        const double ddt = (step_b - step_a) / double(n), dg = (gain_b - gain_a) / double(n);
        for (FilterStage& s : filters)
            if (s.gliding()) s.svf.set_cutoff(glide_at(s.cutoff, double(b) * inv_rate / filter_span));

        float* out = mix.data() + first + b;
        for (size_t k = 0; k < n; ++k, dt += ddt, g += dg) {
            double v = 0;
            if (tonal) {
                double p = phase;
                if (L.fm.ratio > 0) {
                    p = wrap01(p + fm_depth * sin1(fm_phase));
                    fm_phase = wrap01(fm_phase + L.fm.ratio * dt);
                }
                switch (L.wave) {
                    case Wave::sine:
                        v = sin1(p);
                        break;
                    case Wave::triangle:
                        v = 1 - 4 * std::abs(p - 0.5);
                        break;
                    case Wave::saw:
                        v = 2 * p - 1 - poly_blep(p, dt);
                        break;
                    case Wave::square:
                        v = (p < L.duty ? 1 : -1) + poly_blep(p, dt) - poly_blep(wrap01(p + 1 - L.duty), dt);
                        break;
                    default:
                        break;
                }
                phase += dt;
                if (phase >= 1) phase -= 1;
            } else {
                if (!has_pitch) {
                    held = noise.next();
                } else {
                    phase += dt;
                    if (phase >= 1) {
                        phase -= 1;
                        held = noise.next();
                    }
                }
                if (L.wave == Wave::brown) {
                    // Leaky integration: a deep rumble without drifting off centre.
                    brown = (brown + 0.06 * held) * 0.985;
                    v = brown * 3.5;
                } else {
                    v = held;
                }
            }
            v *= g;
            if (L.drive > 0) v = soft_clip(v * L.drive) * drive_norm;
            for (FilterStage& s : filters) v = s.svf.process(v);
            out[k] += float(v);
        }
        step_a = step_b;
        gain_a = gain_b;
    }
}

size_t echo_tail_samples(const Echo& e) {
    if (!e.active()) return 0;
    int repeats = 1;
    if (e.feedback > 0) repeats += std::min(12, int(std::ceil(std::log(0.03) / std::log(e.feedback))));
    return size_t(std::ceil(e.delay * repeats * kSampleRate));
}

double gate_end(const Recipe& r) {
    double end = 0;
    for (const Layer& l : r.layers) end = std::max(end, l.start + l.duration);
    return end;
}

void apply_echo(const Echo& e, std::vector<float>& y) {
    const size_t d = std::max<size_t>(1, size_t(std::lround(e.delay * kSampleRate)));
    std::vector<float> line(y.size(), 0.f);
    for (size_t n = d; n < y.size(); ++n) line[n] = y[n - d] + float(e.feedback) * line[n - d];
    for (size_t n = 0; n < y.size(); ++n) y[n] += float(e.mix) * line[n];
}

void fade_ends(std::vector<float>& y) {
    const size_t in = std::min(y.size() / 2, size_t(kFadeIn * kSampleRate));
    const size_t out = std::min(y.size() / 2, size_t(kFadeOut * kSampleRate));
    for (size_t i = 0; i < in; ++i) {
        double s = std::sin(0.5 * kPi * double(i) / double(in));
        y[i] *= float(s * s);
    }
    for (size_t i = 0; i < out; ++i) {
        double s = std::sin(0.5 * kPi * double(i) / double(out));
        y[y.size() - 1 - i] *= float(s * s);
    }
}

// Blends the rendered overrun past the loop's end into its start, then turns the loop so that it
// begins on a quiet rising zero crossing: the first play starts without a click, and the wrap from
// the last sample to the first is as smooth as any two neighbouring samples.
void close_loop(std::vector<float>& y, size_t n, size_t x) {
    for (size_t i = 0; i < x; ++i) {
        double a = 0.5 * kPi * double(i) / double(x);
        y[i] = float(y[i] * std::sin(a) + y[n + i] * std::cos(a));
    }
    y.resize(n);
    size_t best = 0;
    float best_size = 0;
    for (size_t k = 1; k < n; ++k) {
        if (y[k - 1] < 0 && y[k] >= 0) {
            float size = std::abs(y[k - 1]) + std::abs(y[k]);
            if (best == 0 || size < best_size) {
                best = k;
                best_size = size;
            }
        }
    }
    std::rotate(y.begin(), y.begin() + std::ptrdiff_t(best), y.end());
}

size_t loop_overlap(const Recipe& r, size_t n) {
    return std::min(n / 2, size_t(std::lround(r.crossfade * kSampleRate)));
}

}  // namespace

size_t length_samples(const Recipe& r) {
    if (r.loop) return size_t(std::lround(gate_end(r) * kSampleRate));
    double end = 0;
    for (const Layer& l : r.layers) end = std::max(end, l.end());
    return size_t(std::ceil(end * kSampleRate)) + echo_tail_samples(r.echo);
}

std::vector<int16_t> render(const Recipe& r) {
    const size_t n = length_samples(r);
    const size_t overlap = r.loop ? loop_overlap(r, n) : 0;
    std::vector<float> y(n + overlap, 0.f);
    const double extra = double(overlap) / kSampleRate;
    const double loop_end = gate_end(r);
    for (const Layer& l : r.layers) {
        // A loop's layers that last to its end hold on past it, to give the crossfade its material.
        const bool held_over = r.loop && l.start + l.duration >= loop_end - 1e-9;
        render_layer(l, held_over ? l.duration + extra : l.duration, y,
                     size_t(std::lround(l.start * kSampleRate)));
    }
    if (r.loop) {
        if (overlap > 0) close_loop(y, n, overlap);
    } else {
        if (r.echo.active()) apply_echo(r.echo, y);
        fade_ends(y);
    }

    float peak = 0;
    for (float v : y) peak = std::max(peak, std::abs(v));
    if (!(peak > 1e-6f)) throw DataError(r.name + ": the recipe renders to silence");
    const double scale = kPeak * 32767.0 / peak;
    std::vector<int16_t> pcm(y.size());
    for (size_t i = 0; i < y.size(); ++i) {
        const double v = std::clamp(y[i] * scale, -32767.0, 32767.0);
        pcm[i] = int16_t(v >= 0 ? v + 0.5 : v - 0.5);
    }
    return pcm;
}

}  // namespace eng::synth
