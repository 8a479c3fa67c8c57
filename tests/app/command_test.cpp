// The one vocabulary of scripts and the control protocol.
#include "app/command.h"

#include <gtest/gtest.h>

#include <cmath>

using app::Command;
using app::parse_command;
using Type = eng::InputEvent::Type;

// Reads each kind of input line, then writes the event out and reads it back; the key commands
// leave x and y at 0.
TEST(Command, InputCommandsReadAndWriteBackExactly) {
    struct Case {
        std::string line;
        Type type;
        double x, y;
    };
    // Between them these cover a tab, doubled and leading spaces, a trailing \r, a negative number
    // and exponents in either case: 1e3 is 1000 and 2E-2 is 0.02.
    const Case cases[] = {
        {"press 640 360", Type::press, 640, 360},
        {"move\t0.1  -7.25\r", Type::move, 0.1, -7.25},
        {"release 1e3 2E-2", Type::release, 1000, 0.02},
        {"  key back", Type::key_back, 0, 0},
        {"key space", Type::key_space, 0, 0},
        {"key t", Type::key_t, 0, 0},
    };
    for (const Case& c : cases) {
        auto p = app::parse_input(c.line);
        // Has to be an ASSERT, because the lines below dereference p.
        ASSERT_TRUE(p) << c.line << ": " << p.error();
        EXPECT_EQ(p->type, c.type) << c.line;
        EXPECT_EQ(p->x, c.x) << c.line;
        EXPECT_EQ(p->y, c.y) << c.line;
        // Written back and read again, the event is bit for bit the same: recordings replay exactly.
        auto again = app::parse_input(app::input_text(*p));
        ASSERT_TRUE(again) << app::input_text(*p);
        EXPECT_EQ(again->type, p->type);
        EXPECT_EQ(again->x, p->x);
        EXPECT_EQ(again->y, p->y);
    }
    // The next double above 1/3 differs from it only in the last bit, so the written text needs
    // enough digits to tell the two apart. Seventeen significant digits are enough for any double;
    // the usual six would give back another number.
    const double awkward = std::nextafter(1.0 / 3.0, 1.0);
    auto p = app::parse_input(app::input_text({Type::press, awkward, -awkward}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, awkward);
    EXPECT_EQ(p->y, -awkward);
}

// Each command comes back as its own type inside a variant. std::get throws when the variant holds
// another type, so reading a field checks the kind of command as well.
TEST(Command, ControlCommands) {
    auto step = parse_command("step 25");
    ASSERT_TRUE(step);
    EXPECT_EQ(std::get<app::StepCommand>(*step).count, 25);
    EXPECT_TRUE(std::holds_alternative<app::StateCommand>(*parse_command("state")));
    // The \r that a line ended with \r\n leaves behind must not count as something after quit.
    EXPECT_TRUE(std::holds_alternative<app::QuitCommand>(*parse_command("quit\r")));
    EXPECT_EQ(std::get<app::GotoCommand>(*parse_command("goto room_juego7")).scene, "room_juego7");
    // A text value keeps its inner spaces; the name is one word.
    auto set = parse_command("set inicontrolador  hola  mundo ");
    ASSERT_TRUE(set);
    EXPECT_EQ(std::get<app::SetCommand>(*set).name, "inicontrolador");
    // The two spaces before the value and the one after it are dropped, while the two inside it
    // stay.
    EXPECT_EQ(std::get<app::SetCommand>(*set).value, "hola  mundo");
    // The path is the rest of the line, so a file name can hold spaces without quotes.
    EXPECT_EQ(std::get<app::ScreenshotCommand>(*parse_command("screenshot out/my shot.png")).path,
              "out/my shot.png");
    EXPECT_TRUE(std::holds_alternative<eng::InputEvent>(*parse_command("press 1 2")));
}

// Pairs each bad line with its whole error text, so a change to the wording of a message has to be
// made here too.
TEST(Command, MalformedLinesSayWhatIsWrong) {
    struct Case {
        std::string line, error;
    };
    // The number cases hold forms that strtod would take, such as nan, inf, +1 and 0x10, and
    // 1e999, which is too large for a double. For step, -1 and 1000001 lie just outside the range
    // at either end. A single wrong word is quoted back, as in "key escape", but a wrong count of
    // words is not, as in "key back space". The last case shows a long word cut short and ended
    // with three dots.
    const Case cases[] = {
        {"", "empty command"},
        {"   \t", "empty command"},
        {"jump", "unknown command 'jump'"},
        {"PRESS 1 2", "unknown command 'PRESS'"},
        {"press 1", "press takes X Y"},
        {"press 1 2 3", "press takes X Y"},
        {"move x 2", "move: X and Y must be numbers, got 'x' '2'"},
        {"release nan 2", "release: X and Y must be numbers, got 'nan' '2'"},
        {"press inf 2", "press: X and Y must be numbers, got 'inf' '2'"},
        {"press 1e999 2", "press: X and Y must be numbers, got '1e999' '2'"},
        {"press +1 2", "press: X and Y must be numbers, got '+1' '2'"},
        {"press 0x10 2", "press: X and Y must be numbers, got '0x10' '2'"},
        {"key", "key takes back, space or t"},
        {"key escape", "key takes back, space or t, got 'escape'"},
        {"key back space", "key takes back, space or t"},
        {"step", "step takes a number of steps"},
        {"step -1", "step takes a whole number from 0 to 1000000, got '-1'"},
        {"step 1000001", "step takes a whole number from 0 to 1000000, got '1000001'"},
        {"step 2.5", "step takes a whole number from 0 to 1000000, got '2.5'"},
        {"state now", "state takes nothing after it"},
        {"goto", "goto takes one scene name"},
        {"goto a b", "goto takes one scene name"},
        {"set ganar", "set takes a global's name and a value"},
        {"screenshot", "screenshot takes a file name"},
        {"quit now", "quit takes nothing after it"},
        {"unknown" + std::string(100, 'x'), "unknown command 'unknownxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const Case& c : cases) {
        auto p = parse_command(c.line);
        // Stops here if the line was accepted, as there would be no error to compare.
        ASSERT_FALSE(p) << c.line;
        EXPECT_EQ(p.error(), c.error) << c.line;
    }
    // Only input commands belong in a script line.
    auto p = app::parse_input("step 3");
    // parse_command takes a step line, as the test above shows, so the refusal comes from
    // parse_input's narrower set of commands.
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error(), "expected press, move, release or key, got 'step'");
}
