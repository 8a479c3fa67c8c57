// The command line: what each option sets, and the one-line errors that stop a run before it starts.
#include "app/options.h"

#include <gtest/gtest.h>

using app::Mode;
using app::Options;
using app::parse_options;

namespace {

// For argument lists that must be accepted. A refusal is recorded as a test failure and default
// options are returned, so the caller carries on without reading a result that is not there. The
// fatal ASSERT macros cannot be used here, because they need a function that returns nothing.
Options parsed(std::vector<std::string> args) {
    auto p = parse_options(args);
    EXPECT_TRUE(p) << p.error();
    return p ? *p : Options{};
}

}  // namespace

TEST(Options, NoArgumentsMeansTheWindow) {
    const Options o = parsed({});
    EXPECT_EQ(o.mode, Mode::window);
    // Options that were not given stay unset, which keeps "no --steps" apart from a --steps value.
    EXPECT_FALSE(o.steps);
    EXPECT_FALSE(o.seed);
    EXPECT_TRUE(o.report.empty());
}

TEST(Options, HeadlessRunTakesEveryOption) {
    const Options o = parsed({"--headless",
                              "--steps",
                              "120",
                              "--input",
                              "in.txt",
                              "--seed",
                              "18446744073709551615",
                              "--lang",
                              "es",
                              "--data-dir",
                              "/tmp/d",
                              "--data-root",
                              "/opt/g",
                              "--scene",
                              "room_juego3",
                              "--until-end",
                              "--screenshot",
                              "a.png@0",
                              "--screenshot",
                              "shots/b@c.png@120",
                              "--report",
                              "-",
                              "--record",
                              "rec.txt"});
    EXPECT_EQ(o.mode, Mode::headless);
    EXPECT_EQ(o.steps, 120);
    EXPECT_EQ(o.input, "in.txt");
    // This is 2^64 - 1, the largest unsigned 64-bit number. Reading the seed through a signed type
    // would refuse or change it.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.lang, "es");
    EXPECT_EQ(o.data_dir, "/tmp/d");
    EXPECT_EQ(o.data_root, "/opt/g");
    EXPECT_EQ(o.scene, "room_juego3");
    EXPECT_TRUE(o.until_end);
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].path, "a.png");
    // Step 0 is a valid moment for a picture: the state before the first step.
    EXPECT_EQ(o.screenshots[0].step, 0);
    // The step follows the last '@', so a file name may hold one.
    EXPECT_EQ(o.screenshots[1].path, "shots/b@c.png");
    // Equal to --steps 120 and so still inside the run. The limit is the last step itself; the
    // fault table below has step 11 refused for a run of 10.
    EXPECT_EQ(o.screenshots[1].step, 120);
    EXPECT_EQ(o.report, "-");
    EXPECT_EQ(o.record, "rec.txt");
}

TEST(Options, ModesAndTheirCompanions) {
    EXPECT_EQ(parsed({"--control", "--seed", "4", "--report", "r.json"}).mode, Mode::control);
    // --control wins over --headless whichever comes first, so the pair is not a conflict, unlike
    // --version with --headless.
    EXPECT_EQ(parsed({"--headless", "--control"}).mode, Mode::control);
    EXPECT_EQ(parsed({"--control", "--headless"}).mode, Mode::control);
    EXPECT_EQ(parsed({"--version"}).mode, Mode::version);
    const Options e = parsed({"--export-sounds", "out/wav"});
    EXPECT_EQ(e.mode, Mode::export_sounds);
    EXPECT_EQ(e.export_dir, "out/wav");
    const Options k = parsed({"--export-kinds", "-"});
    EXPECT_EQ(k.mode, Mode::export_kinds);
    EXPECT_EQ(k.export_kinds, "-");
    // An export still reads the game's data, so --data-root may go with it; --version refuses the
    // same option.
    EXPECT_EQ(parsed({"--export-sounds", "w", "--data-root", "g"}).data_root, "g");
    // The window takes a script and a recording, although it refuses --steps.
    const Options w = parsed({"--record", "r.txt", "--input", "in.txt", "--lang", "en"});
    EXPECT_EQ(w.mode, Mode::window);
    EXPECT_EQ(w.record, "r.txt");
}

TEST(Options, FaultsAreOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The whole message is compared. In the long name, 62 characters are cut to the first 40, the
    // two dashes and 38 z's, before the dots. Control bytes come back as visible text, so a tab
    // reads \x09. After --steps, a word starting with two dashes counts as the next option, hence
    // "missing value", while -5 is taken as the value and refused as a number. Twenty nines do not
    // fit a 64-bit step count and get the same message as a word.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-h"}, "unknown option -h"},
        // What is echoed is cut short and cannot move a terminal's cursor.
        {{"--" + std::string(60, 'z')}, "unknown option --" + std::string(38, 'z') + "..."},
        {{"--x\x1b[2J\r"}, "unknown option --x\\x1b[2J\\x0d"},
        {{"--lang", "e\ts"}, "--lang: expected es or en, got 'e\\x09s'"},
        {{"room_menu"}, "unexpected argument 'room_menu' (options start with --)"},
        {{"--headless", "--steps"}, "--steps: missing value"},
        {{"--headless", "--steps", "--until-end"}, "--steps: missing value"},
        {{"--headless", "--steps", "ten"}, "--steps: expected a whole number of steps, got 'ten'"},
        {{"--headless", "--steps", "-5"}, "--steps: expected a whole number of steps, got '-5'"},
        {{"--headless", "--steps", "12.5"}, "--steps: expected a whole number of steps, got '12.5'"},
        {{"--headless", "--steps", "99999999999999999999"},
         "--steps: expected a whole number of steps, got '99999999999999999999'"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 up, got '-1'"},
        {{"--lang", "fr"}, "--lang: expected es or en, got 'fr'"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot: expected FILE@STEP, got 'a.png'"},
        {{"--headless", "--screenshot", "@5"}, "--screenshot: expected FILE@STEP, got '@5'"},
        {{"--headless", "--screenshot", "a.png@x"},
         "--screenshot: expected FILE@STEP with a whole step number, got 'a.png@x'"},
        {{"--headless", "--steps", "10", "--screenshot", "a.png@11"},
         "--screenshot: step 11 comes after the last step (--steps 10)"},
        {{"--headless", "--until-end", "--steps", "10", "--screenshot", "a.png@11"},
         "--screenshot: step 11 comes after the last step (--steps 10)"},
        {{"--headless", "--seed", "1", "--seed", "2"}, "--seed: given twice"},
        {{"--scene", ""}, "--scene: expected a value, got an empty one"},
        {{"--steps", "10"}, "--steps: not with the window (add --headless)"},
        {{"--control", "--until-end"}, "--until-end: not with --control"},
        {{"--control", "--input", "x"}, "--input: not with --control"},
        {{"--control", "--report", "-"}, "--report: stdout carries the control protocol; name a file"},
        {{"--version", "--seed", "3"}, "--seed: not with --version"},
        {{"--version", "--data-root", "g"}, "--data-root: not with --version"},
        {{"--headless", "--data-root"}, "--data-root: missing value"},
        {{"--version", "--headless"}, "--headless: conflicts with --version"},
        {{"--headless", "--export-sounds", "d"}, "--export-sounds: conflicts with --headless"},
    };
    for (const Case& c : cases) {
        auto p = parse_options(c.args);
        // Prints the expected message, which tells which entry of the table was accepted by
        // mistake.
        ASSERT_FALSE(p) << c.error;
        EXPECT_EQ(p.error(), c.error);
    }
}

// --help is how a player learns the options; one the parser takes but the help leaves out is hidden.
TEST(Options, TheHelpListsEveryOptionTheParserTakes) {
    const std::string usage = app::kUsage;
    // The names come from the parser, so a new option is checked here without touching the test.
    // The spaces around the name matter: two before and one after match an entry at the start of
    // its help line, not a mention inside a sentence or the beginning of a longer name.
    for (std::string_view name : app::option_names())
        EXPECT_NE(usage.find("  " + std::string(name) + " "), std::string::npos) << name;
}
