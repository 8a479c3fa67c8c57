// The built program itself: exit codes and the one-line errors a shell sees.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "build_config.h"
#include "run_program_helpers.h"

namespace {

struct Shell {
    // Stays -1 when the pipe can't be opened, and is -1 too when the status shows no normal exit.
    int code = -1;
    std::string output;  // stdout and stderr together
};

Shell run_binary(const std::string& args) {
    Shell s;
    // The quotes keep a program path with spaces in one piece, while args stays bare so that the
    // shell splits it into words.
    const std::string command = std::string("'") + BRINDAVO_BINARY + "' " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return s;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) s.output.append(buf, n);
    // The output has been read to its end by now, so the program can't be stuck on a full pipe
    // while pclose waits for it.
    const int status = pclose(p);
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

}  // namespace

TEST(Binary, ExitCodesAndOneLineErrors) {
    apptest::TempDir dir("brindavo_binary_test");
    // The bad entry is the file's third line, after a comment and a good press, so the expected
    // error says :3: although the entry itself begins with 2.
    const std::string script = dir.write("bad.txt", "# taps\n1 press 5 5\n2 tap 5 5\n");
    struct Case {
        std::string args;
        int code;
        std::string output;
    };
    const Case cases[] = {
        {"--version", 0, std::string("brindavo ") + eng::build::kVersion + "\n"},
        {"--headless --frobnicate", 2, "brindavo: unknown option --frobnicate\n"},
        {"--headless --steps many", 2, "brindavo: --steps: expected a whole number of steps, got 'many'\n"},
        {"--headless --input '" + script + "'", 2,
         "brindavo: " + script + ":3: expected press, move, release or key, got 'tap'\n"},
    };
    for (const Case& c : cases) {
        const Shell s = run_binary(c.args);
        EXPECT_EQ(s.code, c.code) << c.args;
        // Compared whole, so one extra line of output fails the case.
        EXPECT_EQ(s.output, c.output) << c.args;
    }
}
