// Same binary, same seed, same input: the same run, byte for byte.
#include <gtest/gtest.h>

#include "app/state_json.h"
#include "run_program_helpers.h"

using apptest::run_program;
using apptest::TempDir;

namespace {

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

}  // namespace

TEST(Determinism, SameSeedAndInputGiveTheSameReport) {
    TempDir dir("brindavo_determinism");
    const std::string script = dir.write("taps.txt",
                                         "seed 7\n"
                                         "3 press 100 100\n"
                                         "4 release 100 100\n"
                                         "50 move 300 200\n"
                                         "120 press 640 360\n"
                                         "121 key back\n"
                                         "300 release 1 2\n");
    const std::vector<std::string> args = {"--headless", "--steps", "400",        "--input",        script,
                                           "--report",   "-",       "--data-dir", dir.file("saves")};
    const auto first = run_program(args);
    ASSERT_EQ(first.code, 0) << first.err;
    const auto second = run_program(args);
    EXPECT_EQ(first.out, second.out);

    const app::Json report = app::Json::parse(first.out);
    EXPECT_EQ(report["step"], 400);
    EXPECT_EQ(report["globals"]["toques"], 2);

    // The check can fail: another seed moves the wanderer elsewhere…
    EXPECT_NE(run_program(with(args, {"--seed", "8"})).out, first.out);
    // …while the script's own seed, given again on the command line, changes nothing.
    EXPECT_EQ(run_program(with(args, {"--seed", "7"})).out, first.out);
    // Drawing frames for screenshots leaves the run as it was.
    const auto photographed =
        run_program(with(args, {"--screenshot", dir.file("a.png@1"), "--screenshot", dir.file("b.png@399")}));
    ASSERT_EQ(photographed.code, 0) << photographed.err;
    EXPECT_EQ(photographed.out, first.out);
}

TEST(Determinism, APhysicsHeavySceneReplaysExactly) {
    TempDir dir("brindavo_determinism_physics");
    const std::vector<std::string> args = {"--headless", "--scene", "room_caja",  "--steps",        "3000",
                                           "--report",   "-",       "--data-dir", dir.file("saves")};
    const auto first = run_program(args);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(run_program(args).out, first.out);

    // The bodies really fell and piled up in the box: the comparison above covered a live world.
    const app::Json report = app::Json::parse(first.out);
    int bodies = 0, settled_low = 0;
    for (const auto& i : report["instances"]) {
        if (i["kind"] == "wall") continue;
        ++bodies;
        const double x = i["x"], y = i["y"];
        EXPECT_TRUE(x > 250 && x < 1030 && y < 700) << i.dump();
        if (y > 420) ++settled_low;
    }
    EXPECT_EQ(bodies, 60);
    EXPECT_GT(settled_low, 20);
}
