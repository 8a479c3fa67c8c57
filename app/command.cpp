/*
 * Turns one line of text into a typed command or a one-line reason for refusing it, and turns
 * input events back into text. parse_command knows the whole vocabulary, parse_input just the
 * input verbs; both go through input_from_words, so an event is written the same way in a control
 * session and in a script. The words are views into the caller's line, and the text a command
 * keeps is copied into its own strings.
 */
#include "app/command.h"

#include <vector>

#include "app/tokens.h"

namespace app {

namespace {

using Type = eng::InputEvent::Type;
using Words = std::vector<std::string_view>;

std::optional<Type> pointer_type(std::string_view w) {
    if (w == "press") return Type::press;
    if (w == "move") return Type::move;
    if (w == "release") return Type::release;
    return std::nullopt;
}

// The count of 3 includes the verb: `press 10 20` passes and `press 10` is refused. The caller has
// made sure that w[0] exists.
Parsed<eng::InputEvent> pointer_event(Type type, const Words& w) {
    if (w.size() != 3) return Parsed<eng::InputEvent>::failure(std::string(w[0]) + " takes X Y");
    auto x = parse_real(w[1]), y = parse_real(w[2]);
    if (!x || !y)
        return Parsed<eng::InputEvent>::failure(std::string(w[0]) + ": X and Y must be numbers, got " +
                                                quoted(w[1]) + " " + quoted(w[2]));
    return eng::InputEvent{type, *x, *y};
}

Parsed<eng::InputEvent> key_event(const Words& w) {
    if (w.size() != 2) return Parsed<eng::InputEvent>::failure("key takes back, space or t");
    // Keys carry 0, 0 as their position and input_text leaves it out, so a key event read here
    // survives being written and read again.
    if (w[1] == "back") return eng::InputEvent{Type::key_back, 0, 0};
    if (w[1] == "space") return eng::InputEvent{Type::key_space, 0, 0};
    if (w[1] == "t") return eng::InputEvent{Type::key_t, 0, 0};
    return Parsed<eng::InputEvent>::failure("key takes back, space or t, got " + quoted(w[1]));
}

// Input commands from words already split; nullopt when the first word is no input command.
std::optional<Parsed<eng::InputEvent>> input_from_words(const Words& w) {
    // The result has two layers: nullopt lets the caller try other verbs, while a failed Parsed
    // means an input verb with bad arguments. w must not be empty.
    if (auto t = pointer_type(w[0])) return pointer_event(*t, w);
    if (w[0] == "key") return key_event(w);
    return std::nullopt;
}

Parsed<Command> fail(std::string reason) {
    return Parsed<Command>::failure(std::move(reason));
}

Parsed<Command> step_command(const Words& w) {
    if (w.size() != 2) return fail("step takes a number of steps");
    auto n = parse_int(w[1]);
    // Both ends are allowed: 0 runs nothing and 1000000 is the most; 1000001 is refused.
    if (!n || *n < 0 || *n > kMaxStepsPerCommand)
        return fail("step takes a whole number from 0 to " + std::to_string(kMaxStepsPerCommand) +
                             ", got " + quoted(w[1]));
    return Command{StepCommand{*n}};
}

template <class C>
Parsed<Command> no_argument(const Words& w) {
    if (w.size() != 1) return fail(std::string(w[0]) + " takes nothing after it");
    return Command{C{}};
}

}  // namespace

Parsed<Command> parse_command(std::string_view line) {
    const Words w = split_words(line);
    if (w.empty()) return fail("empty command");
    if (auto input = input_from_words(w)) {
        if (!*input) return fail(input->error());
        // The first * opens the optional, the second the Parsed, whose failure was ruled out just
        // above.
        return Command{**input};
    }
    const std::string_view verb = w[0];
    if (verb == "step") return step_command(w);
    if (verb == "state") return no_argument<StateCommand>(w);
    if (verb == "quit") return no_argument<QuitCommand>(w);
    if (verb == "goto") {
        if (w.size() != 2) return fail("goto takes one scene name");
        return Command{GotoCommand{std::string(w[1])}};
    }
    if (verb == "set") {
        // A text value may hold spaces: it is everything after the name.
        if (w.size() < 3) return fail("set takes a global's name and a value");
        // `set title buenos dias` gives the name `title` and the value `buenos dias`, cut from the
        // line itself because w has already split it.
        return Command{SetCommand{std::string(w[1]), std::string(rest_after_words(line, 2))}};
    }
    if (verb == "screenshot") {
        if (w.size() < 2) return fail("screenshot takes a file name");
        return Command{ScreenshotCommand{std::string(rest_after_words(line, 1))}};
    }
    return fail("unknown command " + quoted(verb));
}

Parsed<eng::InputEvent> parse_input(std::string_view line) {
    const Words w = split_words(line);
    if (w.empty()) return Parsed<eng::InputEvent>::failure("empty command");
    if (auto input = input_from_words(w)) return *input;
    return Parsed<eng::InputEvent>::failure("expected press, move, release or key, got " + quoted(w[0]));
}

std::string input_text(const eng::InputEvent& e) {
    const auto pointer = [&](std::string verb) {
        verb.append(" ").append(format_real(e.x)).append(" ").append(format_real(e.y));
        return verb;
    };
    switch (e.type) {
        case Type::press: return pointer("press");
        case Type::move: return pointer("move");
        case Type::release: return pointer("release");
        case Type::key_back: return "key back";
        case Type::key_space: return "key space";
        case Type::key_t: return "key t";
    }
    // Reached only when e.type holds none of the listed values.
    return {};
}

}  // namespace app
