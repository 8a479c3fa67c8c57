/*
 * Turns the JSON text of a recipe into a synth::Recipe whose layers form one flat list, with
 * sequences and repeats already expanded. Control runs from read_recipe through parse_recipe to
 * parse_object, which hands plain layers to parse_layer and the sequence to parse_sequence; both
 * routes end in emit, which appends to the same list. Each JSON object is wrapped in a Fields that
 * records the keys asked for, so its done() has to come after the last read. A broken rule throws
 * a Fault carrying the path of the value, and parse_recipe turns that into a DataError with the
 * source in front.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/audio/note_sequence.h"
#include "engine/types.h"

namespace eng {

namespace {

using nlohmann::json;
using synth::Glide;
using synth::Layer;
using synth::Wave;

// Not derived from std::exception, so the handlers for std::invalid_argument further down let it
// pass through unchanged to parse_recipe.
struct Fault {
    std::string message;
};

[[noreturn]] void fault(const std::string& where, const std::string& what) {
    throw Fault{where.empty() ? what : where + ": " + what};
}

// An object's keys, read once each; whatever is left unread at the end is a misspelling. Paths for
// messages are only put together when there is a fault to report: a recipe has hundreds of keys.
class Fields {
public:
    // Keeps a reference to the object, not a copy, so the parsed document must outlive the reader.
    Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j.is_object()) fault(where_.empty() ? "the recipe" : where_, "must be an object");
    }
    std::string at(std::string_view key) const {
        return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    }
    // Marks the key as read even when it is absent. The pointer leads into the document; a key
    // written as null gives a non-null pointer and then fails the caller's type check.
    const json* take(std::string_view key) {
        used_.push_back(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Does not mark the key as read: one tested only here is still reported by done().
    bool has(std::string_view key) const { return j_.contains(key); }
    // The default is returned without a range check, so it may lie outside lo..hi. sweep_time uses
    // this: a written value is at least 0.001, and 0 means it was not given.
    double number(std::string_view key, double def, double lo, double hi) {
        const json* v = take(key);
        if (!v) return def;
        if (!in_range(*v, lo, hi)) number_fault(*v, at(key), lo, hi);
        return v->get<double>();
    }
    bool flag(std::string_view key, bool def) {
        const json* v = take(key);
        if (!v) return def;
        if (!v->is_boolean()) fault(at(key), "must be true or false");
        return v->get<bool>();
    }
    void done() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (std::find(used_.begin(), used_.end(), it.key()) == used_.end())
                fault(at(it.key()), "unknown key");
    }

    // False for a non-number as well as for a number out of range; number_fault repeats the type
    // test to choose between the two messages.
    static bool in_range(const json& v, double lo, double hi) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        return d >= lo && d <= hi;
    }
    [[noreturn]] static void number_fault(const json& v, const std::string& where, double lo, double hi) {
        if (!v.is_number()) fault(where, "must be a number");
        std::ostringstream s;
        s << "must lie between " << lo << " and " << hi << ", not " << v.get<double>();
        fault(where, s.str());
    }

private:
    const json& j_;
    std::string where_;
    std::vector<std::string_view> used_;  // the keys are literals of this file
};

// Limits each start, duration, sweep time or repeat spacing by itself, not the sum of them.
constexpr double kMaxSeconds = 120;

Wave wave_named(Fields& f) {
    const json* v = f.take("wave");
    if (!v) fault(f.at("wave"), "missing");
    if (!v->is_string()) fault(f.at("wave"), "must be a wave name");
    const std::string w = v->get<std::string>();
    if (w == "sine") return Wave::sine;
    if (w == "square") return Wave::square;
    if (w == "triangle") return Wave::triangle;
    if (w == "saw") return Wave::saw;
    if (w == "noise") return Wave::noise;
    if (w == "brown") return Wave::brown;
    fault(f.at("wave"), "unknown wave '" + w + "' (sine, square, triangle, saw, noise, brown)");
}

// The two noises can do without a pitch: the synthesiser then draws a new random value for every
// sample, while with one it holds each value for a cycle of that frequency.
bool is_tonal(Wave w) {
    return w != Wave::noise && w != Wave::brown;
}

// A value in Hz or a note name; `where` names it, and is only called for a fault.
template <class Where>
double frequency_value(const json& v, const Where& where, double lo, double hi) {
    if (v.is_string()) {
        double f = 0;
        try {
            f = synth::note_frequency(v.get<std::string>());
        } catch (const std::invalid_argument& e) {
            fault(where(), e.what());
        }
        if (f < lo || f > hi) fault(where(), "note lies outside the audible range");
        return f;
    }
    if (!Fields::in_range(v, lo, hi)) Fields::number_fault(v, where(), lo, hi);
    return v.get<double>();
}

// A number, a note name, or a [from, to] pair of them: the value of `key` in `f`.
Glide glide_value(const json& v, const Fields& f, std::string_view key, double lo, double hi) {
    Glide g;
    if (v.is_array()) {
        if (v.size() != 2) fault(f.at(key), "must be a value or a [from, to] pair");
        g.from = frequency_value(
            v[0], [&] { return f.at(key) + "[0]"; }, lo, hi);
        g.to = frequency_value(
            v[1], [&] { return f.at(key) + "[1]"; }, lo, hi);
    } else {
        g.from = g.to = frequency_value(
            v, [&] { return f.at(key); }, lo, hi);
    }
    return g;
}

synth::Curve curve_named(Fields& f) {
    const json* v = f.take("curve");
    if (!v) return synth::Curve::exponential;
    if (v->is_string() && v->get<std::string>() == "exp") return synth::Curve::exponential;
    if (v->is_string() && v->get<std::string>() == "linear") return synth::Curve::linear;
    fault(f.at("curve"), "must be \"exp\" or \"linear\"");
}

// An absent key gives the default Modulation. Once the object is written its rate is required,
// while a depth left out is 0, which the synthesiser treats as no modulation.
synth::Modulation modulation(Fields& f, std::string_view key, double max_rate, double max_depth) {
    synth::Modulation m;
    const json* v = f.take(key);
    if (!v) return m;
    Fields g(*v, f.at(key));
    m.rate = g.number("rate", 0, 0.01, max_rate);
    m.depth = g.number("depth", 0, 0, max_depth);
    if (!g.has("rate")) fault(f.at(key) + ".rate", "missing");
    g.done();
    return m;
}

// A layer as written, before a sequence places it on its notes or a repeat copies it.
struct WrittenLayer {
    Layer layer;
    bool fixed_pitch = false;   // a template with its own "freq"
    bool fixed_length = false;  // a template with its own "duration"
    // Multiplies the note's pitch; 1 to 1 plays the note as written. The curve in here is not
    // used, since parse_sequence takes the one from layer.freq.
    Glide ratio{1, 1, synth::Curve::exponential};
    bool has_ratio = false;  // noise follows the note only when asked to
    int repeat_count = 1;
    double repeat_every = 0;
    double repeat_fade = 1;
};

// Reads both plain layers and templates. A plain layer must give its duration, and its freq if the
// wave is tonal; a template may leave out both, and the flags in the result tell parse_sequence
// what to fill in from the note.
WrittenLayer parse_layer(const json& j, const std::string& where, bool is_template) {
    Fields f(j, where);
    WrittenLayer written;
    Layer& l = written.layer;
    l.wave = wave_named(f);

    if (is_template) {
        if (f.has("start")) fault(f.at("start"), "a template starts on its note");
        written.fixed_length = f.has("duration");
        // Stays 0 when the template gives no duration; fixed_length is then false and
        // parse_sequence sets the length for each note.
        l.duration = f.number("duration", 0, 0.001, kMaxSeconds);
        if (const json* r = f.take("ratio")) {
            written.ratio = glide_value(*r, f, "ratio", 0.01, 64);
            written.has_ratio = true;
        }
    } else {
        l.start = f.number("start", 0, 0, kMaxSeconds);
        if (!f.has("duration")) fault(f.at("duration"), "missing");
        l.duration = f.number("duration", 0, 0.001, kMaxSeconds);
    }

    if (const json* fr = f.take("freq")) {
        if (is_template && f.has("ratio")) fault(f.at("freq"), "give either ratio or freq");
        l.freq = glide_value(*fr, f, "freq", 1, 20000);
        written.fixed_pitch = true;
    } else if (is_tonal(l.wave) && !is_template) {
        // Indexing a const json needs a key that exists; wave_named has already made sure that
        // "wave" is there and is a string.
        fault(f.at("freq"), "missing (a " + j["wave"].get<std::string>() + " wave needs a pitch)");
    }
    // Has to follow the assignment of l.freq above, which would overwrite the curve. It is read
    // even without a freq, because a template's curve also shapes the glide made from its ratio.
    l.freq.curve = curve_named(f);
    l.sweep_time = f.number("sweep_time", 0, 0.001, kMaxSeconds);

    if (f.has("duty") && l.wave != Wave::square) fault(f.at("duty"), "applies to square waves only");
    l.duty = f.number("duty", 0.5, 0.05, 0.95);

    if (const json* e = f.take("envelope")) {
        Fields ef(*e, f.at("envelope"));
        // The defaults are the values already in the layer, so an envelope that names only some
        // stages leaves the others as they were.
        l.env.attack = ef.number("attack", l.env.attack, 0, 10);
        l.env.decay = ef.number("decay", l.env.decay, 0, 10);
        l.env.sustain = ef.number("sustain", l.env.sustain, 0, 1);
        l.env.release = ef.number("release", l.env.release, 0, 10);
        ef.done();
    }
    // Vibrato depth is in semitones: 24 is two octaves, the widest swing the synthesiser's
    // fast_exp2 covers. A tremolo depth of 1 dips to silence.
    l.vibrato = modulation(f, "vibrato", 100, 24);
    l.tremolo = modulation(f, "tremolo", 200, 1);

    if (const json* m = f.take("fm")) {
        if (!is_tonal(l.wave)) fault(f.at("fm"), "applies to pitched waves only");
        Fields mf(*m, f.at("fm"));
        // An fm ratio above 0 is what switches modulation on in the synthesiser, so even an empty
        // "fm" object enables it, with ratio 1 and index 1.
        l.fm.ratio = mf.number("ratio", 1, 0.01, 32);
        l.fm.index = mf.number("index", 1, 0, 50);
        mf.done();
    }
    auto filter = [&](const char* key, Glide& out) {
        if (const json* v = f.take(key)) out = glide_value(*v, f, key, 10, 20000);
    };
    filter("lowpass", l.lowpass);
    filter("highpass", l.highpass);
    filter("bandpass", l.bandpass);
    l.resonance = f.number("resonance", l.resonance, 0.1, 20);
    l.drive = f.number("drive", 0, 0, 50);
    l.volume = f.number("volume", 1, 0.001, 4);
    // The upper limit is the largest uint32_t, which a double holds exactly, so the cast stays in
    // range; a fraction is cut off.
    l.seed = uint32_t(f.number("seed", 1, 0, 4294967295.0));

    if (const json* r = f.take("repeat")) {
        Fields rf(*r, f.at("repeat"));
        // Both are demanded because the fallback of 0 for "every" would stack all the copies on
        // one instant.
        if (!rf.has("count") || !rf.has("every")) fault(f.at("repeat"), "needs count and every");
        written.repeat_count = int(rf.number("count", 1, 1, 200));
        written.repeat_every = rf.number("every", 0, 0.001, kMaxSeconds);
        written.repeat_fade = rf.number("fade", 1, 0.01, 1);
        rf.done();
    }
    f.done();
    return written;
}

// The layer and its repeats, each a little quieter by `fade` and with noise of its own.
void emit(const WrittenLayer& written, Layer l, std::vector<Layer>& out) {
    for (int k = 0; k < written.repeat_count; ++k) {
        Layer copy = l;
        copy.start = l.start + k * written.repeat_every;
        copy.volume = l.volume * std::pow(written.repeat_fade, k);
        copy.seed = l.seed + uint32_t(k) * 7919u;
        out.push_back(copy);
    }
}

std::string notes_text(const json* v, const std::string& where) {
    if (!v) fault(where, "missing");
    if (v->is_string()) return v->get<std::string>();
    if (!v->is_array()) fault(where, "must be a string or a list of strings");
    std::string all;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string()) fault(where + "[" + std::to_string(i) + "]", "must be a string");
        // The space keeps the last token of one string apart from the first of the next: ["C5:1",
        // "E5"] becomes "C5:1 E5 ".
        all += (*v)[i].get<std::string>() + " ";
    }
    return all;
}

// Makes one layer for each pitch of each note and each template of the voice, before repeats: a
// three-note chord on two templates gives six.
void parse_sequence(const json& j, const std::string& where, std::vector<Layer>& out) {
    Fields f(j, where);
    if (!f.has("tempo")) fault(f.at("tempo"), "missing");
    // At tempo 120 a beat lasts 0.5 s. The lower limit of 20 also rules out a division by zero.
    const double seconds_per_beat = 60.0 / f.number("tempo", 120, 20, 400);
    const double beats_per_bar = f.number("beats_per_bar", 0, 0, 32);
    const double start = f.number("start", 0, 0, kMaxSeconds);
    const json* voices = f.take("voices");
    if (!voices || !voices->is_array() || voices->empty()) fault(f.at("voices"), "must be a non-empty list");
    for (size_t v = 0; v < voices->size(); ++v) {
        const std::string vw = f.at("voices") + "[" + std::to_string(v) + "]";
        Fields vf((*voices)[v], vw);
        const double gate = vf.number("gate", 0.9, 0.01, 1);
        // Semitones to a frequency factor: 12 gives 2, -12 gives 0.5.
        const double transpose = std::exp2(vf.number("transpose", 0, -48, 48) / 12);
        const double gain = vf.number("volume", 1, 0.001, 4);
        // The pitch in Hz of this voice's hits unless it sets its own; transpose and ratio apply
        // to it as to any note.
        double hit = 261.63;
        if (const json* h = vf.take("hit"))
            hit = frequency_value(
                *h, [&] { return vf.at("hit"); }, 1, 20000);

        std::vector<WrittenLayer> instrument;
        const json* ins = vf.take("instrument");
        if (!ins) fault(vf.at("instrument"), "missing");
        if (ins->is_array()) {
            for (size_t k = 0; k < ins->size(); ++k)
                instrument.push_back(
                    parse_layer((*ins)[k], vf.at("instrument") + "[" + std::to_string(k) + "]", true));
        } else {
            instrument.push_back(parse_layer(*ins, vf.at("instrument"), true));
        }
        if (instrument.empty()) fault(vf.at("instrument"), "must hold at least one layer");

        std::vector<synth::Note> notes;
        try {
            // Bad note text arrives as std::invalid_argument and gets the voice's path below; a
            // Fault from notes_text already has its path and is not caught here.
            notes = synth::parse_notes(notes_text(vf.take("notes"), vf.at("notes")), beats_per_bar);
        } catch (const std::invalid_argument& e) {
            fault(vf.at("notes"), e.what());
        }
        vf.done();

        // Counts the layers placed by this voice, so that each starts from a different seed while
        // the same recipe still gives the same seeds on every run.
        uint32_t serial = 0;
        for (const synth::Note& n : notes) {
            std::vector<double> pitches = n.hit ? std::vector<double>{hit} : n.freqs;
            for (double pitch : pitches) {
                for (const WrittenLayer& written : instrument) {
                    Layer l = written.layer;
                    l.start = start + n.beat * seconds_per_beat;
                    // Two beats at tempo 120 with gate 0.9 sound for 2 * 0.5 * 0.9 = 0.9 s. The
                    // envelope's release comes after that.
                    if (!written.fixed_length) l.duration = n.beats * seconds_per_beat * gate;
                    if (!written.fixed_pitch && (is_tonal(l.wave) || written.has_ratio)) {
                        const double p = pitch * transpose;
                        // A4 transposed by 12 is 880 Hz, so a ratio of [1, 0.5] glides from 880 to
                        // 440. The limit is checked on the result, since transpose and ratio can
                        // lift a valid note above it.
                        l.freq = {p * written.ratio.from, p * written.ratio.to, written.layer.freq.curve};
                        if (l.freq.from > 20000 || l.freq.to > 20000)
                            fault(vf.at("notes"), "a note lies above 20 kHz");
                    }
                    l.volume *= gain;
                    l.seed += ++serial * 104729u;
                    emit(written, l, out);
                }
            }
        }
    }
    f.done();
}

synth::Recipe parse_object(const json& j, const std::string& name) {
    synth::Recipe r;
    r.name = name;
    Fields f(j, "");
    // The text is not kept, but it must be taken or done() would call it an unknown key.
    if (const json* a = f.take("about"); a && !a->is_string()) fault("about", "must be a string");
    r.loop = f.flag("loop", false);
    r.crossfade = f.number("crossfade", r.crossfade, 0.001, 1);
    if (const json* layers = f.take("layers")) {
        if (!layers->is_array()) fault("layers", "must be a list");
        for (size_t i = 0; i < layers->size(); ++i) {
            WrittenLayer written = parse_layer((*layers)[i], "layers[" + std::to_string(i) + "]", false);
            emit(written, written.layer, r.layers);
        }
    }
    if (const json* s = f.take("sequence")) parse_sequence(*s, "sequence", r.layers);
    if (const json* e = f.take("echo")) {
        // Relies on "loop" having been read above.
        if (r.loop) fault("echo", "a looping sound cannot echo (its tail would break the seam)");
        Fields ef(*e, "echo");
        r.echo.delay = ef.number("delay", 0, 0.01, 2);
        r.echo.feedback = ef.number("feedback", 0, 0, 0.9);
        r.echo.mix = ef.number("mix", 0, 0, 1);
        ef.done();
    }
    f.done();
    if (r.layers.empty()) fault("", "has no layers and no sequence");
    if (r.loop) {
        double end = 0;
        // Repeats are already separate layers here, so they count. Releases do not, which matches
        // how the synthesiser measures a loop; with a crossfade of 0.25 the end must be at 1 s or
        // later.
        for (const Layer& l : r.layers) end = std::max(end, l.start + l.duration);
        if (end < 4 * r.crossfade) fault("crossfade", "a loop must last at least four crossfades");
    }
    return r;
}

}  // namespace

synth::Recipe parse_recipe(std::string_view json_text, const std::string& name, const std::string& source) {
    // Declared outside both try blocks because the readers in parse_object refer into it.
    json j;
    try {
        j = json::parse(json_text);
    } catch (const json::parse_error& e) {
        throw DataError(source + ": not valid JSON: " + e.what());
    }
    try {
        return parse_object(j, name);
    } catch (const Fault& f) {
        throw DataError(source + ": " + f.message);
    }
}

synth::Recipe read_recipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path + ": cannot open the recipe");
    std::ostringstream text;
    text << in.rdbuf();
    // For "sounds/jump.json" the recipe is named "jump", while messages show the whole path.
    return parse_recipe(text.str(), std::filesystem::path(path).stem().string(), path);
}

}  // namespace eng
