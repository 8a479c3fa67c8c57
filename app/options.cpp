/*
 * Turns the command line into an Options value or a one-line reason for refusing it. A table of
 * Spec rows drives it: parse_options looks each argument up, takes its value if the row wants one,
 * and calls the row's Apply, which checks and stores it. Rules that need the whole command line,
 * such as which options fit the mode, wait for check_combination at the end, so options may come
 * in any order.
 */
#include "app/options.h"

#include <functional>
#include <set>
#include <string_view>

#include "app/tokens.h"

namespace app {

const char* const kUsage =
    "usage: brindavo [options]\n"
    "  (no option)            the game in a window; F11 or Alt+Enter toggles fullscreen\n"
    "  --headless             no window: software drawing into memory, silent sound\n"
    "  --control              headless, driven by commands on stdin, one JSON answer a line\n"
    "  --version              print the version\n"
    "  --help                 print this\n"
    "  --export-sounds DIR    write every sound of the bank as a WAV file\n"
    "  --export-kinds FILE|-  write every kind, its sprite, depth and scene values, as JSON\n"
    "  --steps N              headless: run N steps (default 600)\n"
    "  --until-end            headless: stop once the mission is won or lost\n"
    "  --screenshot FILE@STEP headless: write the frame after STEP steps as a PNG (repeatable)\n"
    "  --input FILE           replay an input script\n"
    "  --seed N               the random seed (headless and control runs: 1)\n"
    "  --lang es|en           the language, whatever the system's\n"
    "  --data-dir DIR         where the saved files live\n"
    "  --data-root DIR        the game's data, a folder holding manifest.json\n"
    "  --scene NAME           start as usual, then go straight to NAME\n"
    "  --report FILE|-        write the state as JSON at exit\n"
    "  --record FILE          write what the player did as an input script\n";

namespace {

// Which modes an option makes sense in, as a bit set of Mode values.
constexpr unsigned bit(Mode m) {
    // Each mode gets a bit of its own, so a set of modes is an OR of bits and membership is an
    // AND; the enumerators must stay below the bit width of unsigned.
    return 1u << unsigned(m);
}
constexpr unsigned kRuns = bit(Mode::window) | bit(Mode::headless) | bit(Mode::control);
constexpr unsigned kHeadless = bit(Mode::headless);
constexpr unsigned kReplays = bit(Mode::window) | bit(Mode::headless);
constexpr unsigned kReadsData = kRuns | bit(Mode::export_sounds);

using Apply = std::function<std::string(Options&, const std::string&)>;  // returns what is wrong, or ""

// One row per option. A new row in specs() is enough for parse_options and option_names to know
// it; kUsage is separate text and needs its own line.
struct Spec {
    std::string_view name;
    bool takes_value;
    bool repeatable;
    unsigned modes;  // 0: the option picks the mode itself
    Apply apply;
};

std::string steps_value(Options& o, const std::string& v) {
    auto n = parse_int(v);
    // 0 is allowed: the run then takes no steps of its own, and a screenshot at step 0 still
    // works.
    if (!n || *n < 0) return "expected a whole number of steps, got " + quoted(v);
    o.steps = *n;
    return {};
}

std::string seed_value(Options& o, const std::string& v) {
    auto n = parse_uint(v);
    if (!n) return "expected a whole number from 0 up, got " + quoted(v);
    o.seed = *n;
    return {};
}

std::string lang_value(Options& o, const std::string& v) {
    if (v != "es" && v != "en") return "expected es or en, got " + quoted(v);
    o.lang = v;
    return {};
}

std::string screenshot_value(Options& o, const std::string& v) {
    const size_t at = v.rfind('@');
    if (at == std::string::npos || at == 0) return "expected FILE@STEP, got " + quoted(v);
    auto step = parse_int(std::string_view(v).substr(at + 1));
    if (!step || *step < 0) return "expected FILE@STEP with a whole step number, got " + quoted(v);
    o.screenshots.push_back({v.substr(0, at), *step});
    return {};
}

// Builds an Apply for a plain text option from a pointer to the member it fills, so these rows
// need no function of their own.
Apply text_into(std::string Options::*field) {
    return [field](Options& o, const std::string& v) -> std::string {
        if (v.empty()) return "expected a value, got an empty one";
        o.*field = v;
        return {};
    };
}

// The names are phrased for the end of an error: `--steps 10` alone gives `--steps: not with the
// window (add --headless)`.
std::string mode_name(Mode m) {
    switch (m) {
        case Mode::window:
            return "the window (add --headless)";
        case Mode::headless:
            return "--headless";
        case Mode::control:
            return "--control";
        case Mode::version:
            return "--version";
        case Mode::help:
            return "--help";
        case Mode::export_sounds:
            return "--export-sounds";
        case Mode::export_kinds:
            return "--export-kinds";
    }
    return {};
}

Apply mode(Mode m) {
    return [m](Options& o, const std::string&) -> std::string {
        const auto headless_kind = [](Mode x) { return x == Mode::headless || x == Mode::control; };
        // Window mode counts as no mode chosen yet and gives way to the first mode option. After
        // that a second one can clash: `--headless --version` fails with `--version: conflicts
        // with --headless`.
        if (o.mode == Mode::window) o.mode = m;
        // --control is headless already, so saying both is no conflict.
        else if (headless_kind(o.mode) && headless_kind(m))
            o.mode = Mode::control;
        else
            return "conflicts with " + mode_name(o.mode);
        return {};
    };
}

// Built on first use and kept for the whole run, so the Spec pointers that parse_options collects
// stay valid.
const std::vector<Spec>& specs() {
    static const std::vector<Spec> kSpecs = {
        {"--headless", false, false, 0, mode(Mode::headless)},
        {"--control", false, false, 0, mode(Mode::control)},
        {"--version", false, false, 0, mode(Mode::version)},
        {"--help", false, false, 0, mode(Mode::help)},
        {"--export-sounds", true, false, 0,
         [](Options& o, const std::string& v) {
             // The mode goes first, so a conflict is reported before a fault in the value, and the
             // folder is stored only if both pass.
             std::string why = mode(Mode::export_sounds)(o, v);
             if (why.empty()) why = text_into(&Options::export_dir)(o, v);
             return why;
         }},
        {"--export-kinds", true, false, 0,
         [](Options& o, const std::string& v) {
             std::string why = mode(Mode::export_kinds)(o, v);
             if (why.empty()) why = text_into(&Options::export_kinds)(o, v);
             return why;
         }},
        {"--steps", true, false, kHeadless, steps_value},
        {"--until-end", false, false, kHeadless,
         [](Options& o, const std::string&) {
             o.until_end = true;
             return std::string();
         }},
        {"--screenshot", true, true, kHeadless, screenshot_value},
        {"--input", true, false, kReplays, text_into(&Options::input)},
        {"--seed", true, false, kRuns, seed_value},
        {"--lang", true, false, kRuns, lang_value},
        {"--data-dir", true, false, kRuns, text_into(&Options::data_dir)},
        {"--data-root", true, false, kReadsData, text_into(&Options::data_root)},
        {"--scene", true, false, kRuns, text_into(&Options::scene)},
        {"--report", true, false, kRuns, text_into(&Options::report)},
        {"--record", true, false, kRuns, text_into(&Options::record)},
    };
    return kSpecs;
}

// Options that each make sense alone but not with the mode or with each other.
std::string check_combination(const Options& o, const std::vector<const Spec*>& given) {
    // Rows with modes 0 choose the mode themselves and pass. `--control --steps 5` is refused
    // here, since kHeadless lacks the control bit.
    for (const Spec* s : given)
        if (s->modes && !(s->modes & bit(o.mode)))
            return std::string(s->name) + ": not with " + mode_name(o.mode);
    if (o.mode == Mode::control && o.report == "-")
        return "--report: stdout carries the control protocol; name a file";
    // --until-end can only end a run sooner, so a step past --steps is never reached either way.
    if (o.steps)
        for (const ScreenshotAt& s : o.screenshots)
            if (s.step > *o.steps)
                return "--screenshot: step " + std::to_string(s.step) +
                       " comes after the last step (--steps " + std::to_string(*o.steps) + ")";
    return {};
}

}  // namespace

std::vector<std::string_view> option_names() {
    std::vector<std::string_view> out;
    for (const Spec& s : specs()) out.push_back(s.name);
    return out;
}

Parsed<Options> parse_options(const std::vector<std::string>& args) {
    Options o;
    std::vector<const Spec*> given;
    std::set<std::string_view> seen;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        const Spec* spec = nullptr;
        for (const Spec& s : specs())
            if (s.name == arg) spec = &s;
        if (!spec) {
            if (arg.rfind("-", 0) == 0) return Parsed<Options>::failure("unknown option " + shown(arg));
            return Parsed<Options>::failure("unexpected argument " + quoted(arg) +
                                            " (options start with --)");
        }
        // insert reports false for a name already seen; repeatable options skip the set, so
        // `--screenshot` may come again.
        if (!spec->repeatable && !seen.insert(spec->name).second)
            return Parsed<Options>::failure(shown(arg) + ": given twice");
        std::string value;
        if (spec->takes_value) {
            // "--report --steps" is a forgotten value, not a file named "--steps".
            if (k + 1 >= args.size() || args[k + 1].rfind("--", 0) == 0)
                return Parsed<Options>::failure(arg + ": missing value");
            // ++k steps over the value so that it is not read as the next option. A single dash
            // passes as a value, so `--report -` gets through; so does `--steps -5`, which
            // steps_value then refuses.
            value = args[++k];
        }
        if (std::string why = spec->apply(o, value); !why.empty())
            return Parsed<Options>::failure(arg + ": " + why);
        given.push_back(spec);
    }
    // Waits until the last argument is applied, because the mode may come after the options it
    // governs, as in `--steps 5 --headless`.
    if (std::string why = check_combination(o, given); !why.empty()) return Parsed<Options>::failure(why);
    return o;
}

}  // namespace app
