// Headless runs: how long they last, when input arrives, when they stop and what they photograph.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless_run.h"
#include "app_test_game.h"
#include "run_program_helpers.h"

using apptest::globals_of;

namespace {

// Plays headless plans on a test game in the same process, with a scratch folder for the pictures.
// A test may call run() more than once: the game and the feed keep their place between calls, and
// a plan's length is a step number counted from the start of the game, not a number of steps to
// add. A plan to 8 followed by a plan to 9 therefore plays eight steps and then one.
class HeadlessRunTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    eng::Game g{platform, 5};
    std::unique_ptr<eng::Renderer> renderer;
    app::InputFeed feed{g};
    std::filesystem::path dir = apptest::unique_temp_path("brindavo_headless_test");

    void SetUp() override {
        app::Startup startup;
        apptest::install_test_game(g, {}, startup);
        ASSERT_EQ(app::start_game(g, startup, ""), "");
        renderer = eng::Renderer::headless(g.sprites(), g.assets().font_paths());
        // Clears whatever an earlier run left under this path, so a picture found by a test was
        // written by that test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Returns the exit code. The text in errors is replaced on each call, not added to, so it
    // holds the messages of the last run only.
    int run(const app::HeadlessPlan& plan, std::string* errors = nullptr) {
        std::ostringstream err;
        const int code = app::run_headless(feed, *renderer, plan, err);
        if (errors) *errors = err.str();
        return code;
    }
    static bool is_png(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        // A PNG file starts with an eight-byte signature whose second to fourth bytes spell PNG. A
        // missing file or one shorter than eight bytes leaves the stream failed and gives false.
        return in && std::string(magic + 1, 3) == "PNG";
    }
};

// Only the step of the event matters to the planning test; the key is there because a script's
// length comes from its events.
app::InputScript script_at(int64_t last_step) {
    app::InputScript s;
    s.events.push_back({last_step, {eng::InputEvent::Type::key_t, 0, 0}});
    return s;
}

}  // namespace

TEST(HeadlessPlan, LengthFollowsStepsOrTheSaneDefaults) {
    struct Case {
        std::vector<std::string> args;
        int64_t script_last;
        int64_t expected;
    };
    // Without --steps the default stretches to reach the last script event (900) or the last
    // screenshot (700). With --steps 30 the run stops at 30, and the script event at 900 is never
    // reached.
    const Case cases[] = {
        {{"--headless"}, 0, app::kDefaultSteps},
        {{"--headless"}, 900, 900},  // the script needs more than the default
        {{"--headless", "--screenshot", "a.png@700"}, 0, 700},
        {{"--headless", "--until-end"}, 0, app::kDefaultUntilEndSteps},
        {{"--headless", "--steps", "30"}, 900, 30},  // an explicit length wins, script or not
        {{"--headless", "--steps", "0"}, 0, 0},
    };
    for (const Case& c : cases) {
        auto o = app::parse_options(c.args);
        ASSERT_TRUE(o) << o.error();
        EXPECT_EQ(app::plan_headless(*o, script_at(c.script_last)).last_step, c.expected) << c.args.back();
    }
}

TEST_F(HeadlessRunTest, ScriptEventsArriveJustBeforeTheirStep) {
    app::InputScript script;
    script.events = {{5, {eng::InputEvent::Type::press, 10, 20}}, {9, {eng::InputEvent::Type::press, 30, 40}}};
    feed.replay(&script);
    // Stops one step short of the second press, so just the one at step 5 is counted.
    EXPECT_EQ(run({8, false, {}}), 0);
    EXPECT_EQ(g.steps(), 8);
    EXPECT_EQ(globals_of(g).toques, 1);
    EXPECT_EQ(globals_of(g).ultimo_toque, 5);
    // Plays step 9 alone. The feed still holds the second press, which goes in just before it.
    EXPECT_EQ(run({9, false, {}}), 0);
    EXPECT_EQ(globals_of(g).ultimo_toque, 9);
    EXPECT_EQ(globals_of(g).toque_x, 30);
}

TEST_F(HeadlessRunTest, UntilEndStopsAtTheStepThatWins) {
    globals_of(g).win_at = 42;
    EXPECT_EQ(run({1000, true, {}}), 0);
    // The plan allowed 1000 steps; the win at step 42 cuts it short, and that still counts as
    // success.
    EXPECT_EQ(g.steps(), 42);
    // Without --until-end the same game plays on.
    EXPECT_EQ(run({50, false, {}}), 0);
    // Eight more steps on top of the 42, although the game is already won.
    EXPECT_EQ(g.steps(), 50);
}

TEST_F(HeadlessRunTest, TheGameAskingToQuitEndsTheRun) {
    EXPECT_EQ(run({10, false, {}}), 0);
    g.platform().request_quit();
    // The request is noticed before a step is taken, so the counter stays at 10, and ending this
    // way is no failure.
    EXPECT_EQ(run({50, false, {}}), 0);
    EXPECT_EQ(g.steps(), 10);
}

TEST_F(HeadlessRunTest, UntilEndWatchesLossesAndIgnoresMissingFlags) {
    globals_of(g).perder = 1;
    EXPECT_EQ(run({100, true, {}}), 0);
    EXPECT_EQ(g.steps(), 0);  // already over: not a single step

    eng::RecordingPlatform p;
    eng::Game bare(p, 1);  // no globals at all: nothing can end it
    bare.scenes().add({"room_vacia", "", nullptr});
    bare.start("room_vacia");
    EXPECT_FALSE(app::has_ended(bare));
}

TEST_F(HeadlessRunTest, ScreenshotsAreTakenAtTheirStepsOnly) {
    // Listed out of order, as a command line may give them.
    const app::HeadlessPlan plan{5, false, {{(dir / "first.png").string(), 0}, {(dir / "last.png").string(), 5},
                                            {(dir / "mid.png").string(), 3}, {(dir / "mid2.png").string(), 3}}};
    // The picture for step 0 shows the game before its first step. Step 3 has two pictures, and
    // both must be taken before the run moves on.
    EXPECT_EQ(run(plan), 0);
    for (const char* name : {"first.png", "mid.png", "mid2.png", "last.png"}) EXPECT_TRUE(is_png(dir / name)) << name;
    const auto bytes = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The wanderer moves every step: pictures of one step agree, pictures of different steps do not.
    EXPECT_EQ(bytes("mid.png"), bytes("mid2.png"));
    EXPECT_NE(bytes("mid.png"), bytes("last.png"));
    EXPECT_NE(bytes("first.png"), bytes("mid.png"));
}

TEST_F(HeadlessRunTest, AScreenshotNeverReachedOrNotWrittenFailsTheRun) {
    globals_of(g).win_at = 2;
    std::string errors;
    const std::string late = (dir / "late.png").string();
    // Winning at step 2 ends the run in order, but a picture promised for step 50 is then missing,
    // and that alone makes the exit code 1.
    EXPECT_EQ(run({100, true, {{late, 50}}}, &errors), 1);
    EXPECT_EQ(errors, "brindavo: screenshot " + late + " at step 50 not taken: the run ended at step 2\n");
    EXPECT_FALSE(std::filesystem::exists(late));

    const std::string nowhere = (dir / "missing/x.png").string();
    // The game stands at step 2 by now, so this plays one more step and then fails on the folder
    // that does not exist.
    EXPECT_EQ(run({3, false, {{nowhere, 3}}}, &errors), 1);
    EXPECT_NE(errors.find("cannot write screenshot " + nowhere), std::string::npos) << errors;
}
