#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/parsed.h"
#include "engine/input.h"

namespace app {

// The one vocabulary of input scripts and the control protocol.
struct StepCommand {
    int64_t count = 1;
};
struct StateCommand {};
struct GotoCommand {
    std::string scene;
};
// The value stays as written: whether it is a number or a text depends on the global it sets.
struct SetCommand {
    std::string name;
    std::string value;
};
struct ScreenshotCommand {
    std::string path;
};
struct QuitCommand {};

using Command = std::variant<eng::InputEvent, StepCommand, StateCommand, GotoCommand, SetCommand,
                             ScreenshotCommand, QuitCommand>;

// A control session may run this many steps in one command: enough for any mission, small enough
// that a stray digit cannot hang a tool for hours.
inline constexpr int64_t kMaxStepsPerCommand = 1'000'000;

Parsed<Command> parse_command(std::string_view line);
// Only `press X Y`, `move X Y`, `release X Y` and `key back|space|t`.
Parsed<eng::InputEvent> parse_input(std::string_view line);
// The input command as parse_input reads it back, exactly.
std::string input_text(const eng::InputEvent& e);

}  // namespace app
