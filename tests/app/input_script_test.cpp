// Input scripts: steps, comments, the seed line and the line-numbered errors.
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run_program_helpers.h"

using app::parse_input_script;
using Type = eng::InputEvent::Type;

// Puts the accepted forms into one script: a comment on its own line and one after a command, a
// blank line, a Windows line ending, fractional positions and a last line without a break.
TEST(InputScript, ReadsEventsCommentsAndSeed) {
    const char* text =
        "# recorded on a phone\n"
        "\n"
        "seed 42\n"
        "1 press 100 200   # the first tap\n"
        "1 release 100 200\r\n"
        "30 move 5.5 6\n"
        "30 key back\n"
        "31 key t";  // no final line break
    auto s = parse_input_script(text, "tap.txt");
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(s->seed, 42u);
    // Two events at step 1, two at step 30 and one at 31. Comment, blank and seed lines add none.
    ASSERT_EQ(s->events.size(), 5u);
    EXPECT_EQ(s->events[0].step, 1);
    EXPECT_EQ(s->events[0].event.type, Type::press);
    EXPECT_EQ(s->events[0].event.x, 100);
    EXPECT_EQ(s->events[1].event.type, Type::release);
    EXPECT_EQ(s->events[2].event.x, 5.5);
    EXPECT_EQ(s->events[3].event.type, Type::key_back);
    EXPECT_EQ(s->last_step(), 31);

    auto empty = parse_input_script("", "empty.txt");
    // An empty script is valid: it has no seed and ends at step 0.
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->seed);
    EXPECT_EQ(empty->last_step(), 0);
}

TEST(InputScript, ErrorsNameTheFileAndLine) {
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"1 press 1 2\n2 jump 3 4\n", "s.txt:2: expected press, move, release or key, got 'jump'"},
        {"press 1 2\n", "s.txt:1: a line starts with its step number (1 or more), got 'press'"},
        {"0 press 1 2\n", "s.txt:1: a line starts with its step number (1 or more), got '0'"},
        {"# c\n\n-3 press 1 2\n", "s.txt:3: a line starts with its step number (1 or more), got '-3'"},
        {"5 press 1 2\n4 release 1 2\n", "s.txt:2: step 4 comes after step 5; steps never go backwards"},
        {"7\n", "s.txt:1: step 7 has no command after it"},
        {"3 press 1\n", "s.txt:1: press takes X Y"},
        {"seed\n", "s.txt:1: seed takes one whole number from 0 up"},
        {"seed -4\n", "s.txt:1: seed takes one whole number from 0 up"},
        {"seed 1\nseed 2\n", "s.txt:2: a second seed line"},
        {"1 key t\nseed 9\n", "s.txt:2: the seed line must come before the first event"},
    };
    for (const Case& c : cases) {
        auto s = parse_input_script(c.text, "s.txt");
        ASSERT_FALSE(s) << c.text;
        EXPECT_EQ(s.error(), c.error);
    }
}

TEST(InputScript, LoadsFromDiskAndReportsUnreadableFiles) {
    const auto dir = apptest::unique_temp_path("brindavo_script_test");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "s.txt").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path) << "seed 3\n2 press 1 1\n2 x\n";
    auto bad = app::load_input_script(path);
    ASSERT_FALSE(bad);
    // Errors from a loaded script start with the path as it was given, where the parser tests pass
    // a short name.
    EXPECT_EQ(bad.error(), path + ":3: expected press, move, release or key, got 'x'");

    // Opening the file again for writing empties it first, so nothing of the faulty script
    // remains.
    std::ofstream(path) << "seed 3\n2 press 1 1\n";
    auto good = app::load_input_script(path);
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->events.size(), 1u);

    EXPECT_FALSE(app::load_input_script((dir / "missing.txt").string()));
    // On Linux a folder can be opened like a file and fails only when read, so it gets a message
    // of its own.
    auto folder = app::load_input_script(dir.string());
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error(), dir.string() + ": is a folder");
    std::filesystem::remove_all(dir);
}
