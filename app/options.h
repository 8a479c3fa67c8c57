#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/parsed.h"

namespace app {

enum class Mode { window, headless, control, version, help, export_sounds, export_kinds };

struct ScreenshotAt {
    std::string path;
    int64_t step = 0;  // the frame after this many steps; 0 is the frame before the first step
};

// The command line, read but not acted on.
struct Options {
    Mode mode = Mode::window;
    std::optional<int64_t> steps;
    bool until_end = false;
    std::string input;  // an input script; empty: none
    std::optional<uint64_t> seed;
    std::string lang;       // "es", "en", or empty for the device's language
    std::string data_dir;   // empty: the platform's folder for this game's saves
    std::string data_root;  // the game's data; empty: found beside the program or where it is installed
    std::string scene;      // empty: the usual start-up
    std::vector<ScreenshotAt> screenshots;
    std::string report;  // a file, "-" for stdout, or empty for none
    std::string record;  // empty: nothing recorded
    std::string export_dir;
    std::string export_kinds;  // a file, or "-" for stdout
};

// What --help prints: every option, one line each.
extern const char* const kUsage;

// Every option the command line takes ("--steps", ...).
std::vector<std::string_view> option_names();

// `args` without the program's name. The error is one line naming the option at fault.
Parsed<Options> parse_options(const std::vector<std::string>& args);

}  // namespace app
