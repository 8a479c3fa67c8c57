// The program as a whole: start-up, exit codes, reports, recordings and the sound export.
#include <gtest/gtest.h>

#include "app/game_content.h"
#include "app/session.h"
#include "app/state_json.h"
#include "build_config.h"
#include "run_program_helpers.h"

using apptest::run_program;
using apptest::TempDir;
using app::Json;

// Like most tests here, this one goes through run_program, which returns the exit code and the
// text sent to stdout and stderr. Without an installer argument the program plays the small test
// game, whose first scene is room_uno; tests that need other start-up behaviour pass their own
// installer.
TEST(Program, VersionPrintsTheBuildsVersion) {
    const auto r = run_program({"--version"});
    EXPECT_EQ(r.code, 0);
    // The expected version comes from the build configuration, so a new version needs no change
    // here.
    EXPECT_EQ(r.out, std::string("brindavo ") + eng::build::kVersion + "\n");
    EXPECT_EQ(r.err, "");
}

TEST(Program, HelpListsEveryOption) {
    const auto r = run_program({"--help"});
    EXPECT_EQ(r.code, 0);
    // The options test holds the help text against the parser's own list; this one shows that the
    // text reaches stdout with exit code 0.
    for (const char* option : {"--headless", "--control", "--version", "--export-sounds", "--steps", "--until-end",
                               "--screenshot", "--input", "--seed", "--lang", "--data-dir", "--scene", "--report",
                               "--record"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(Program, StartsInTheFirstSceneOrGoesStraightToTheNamedOne) {
    TempDir dir("brindavo_program_scene");
    // With zero steps the report shows the state right after start-up, before the game has moved.
    const auto plain = run_program({"--headless", "--steps", "0", "--report", "-", "--data-dir", dir.file("d")});
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(Json::parse(plain.out)["scene"], "room_uno");

    const auto named =
        run_program({"--headless", "--steps", "2", "--scene", "room_dos", "--report", "-", "--data-dir", dir.file("d")});
    ASSERT_EQ(named.code, 0) << named.err;
    const Json report = Json::parse(named.out);
    EXPECT_EQ(report["scene"], "room_dos");
    // Going to the named scene costs no step: two were asked for and two are reported.
    EXPECT_EQ(report["step"], 2);

    // Uses a data folder that does not exist yet. The scene name must be checked before that
    // folder is made, or the last expectation fails.
    const auto unknown =
        run_program({"--headless", "--scene", "room_x", "--report", "-", "--data-dir", dir.file("fresh")});
    EXPECT_EQ(unknown.code, app::kExitUsage);
    EXPECT_EQ(unknown.err, "brindavo: --scene: no scene named room_x\n");
    EXPECT_EQ(unknown.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("fresh"))) << "a usage error leaves nothing on the disk";
}

TEST(Program, ADataRootWithoutTheGamesDataIsAUsageFault) {
    TempDir dir("brindavo_program_data_root");
    const auto r = run_program(
        {"--headless", "--steps", "0", "--data-root", dir.file("none"), "--data-dir", dir.file("d")});
    // A wrong folder on the command line counts as a usage fault, not as a failure during the run.
    EXPECT_EQ(r.code, app::kExitUsage);
    EXPECT_EQ(r.err, "brindavo: --data-root: no manifest.json in " + dir.file("none") + "\n");
}

TEST(Program, TheGamesOwnStartupHooksAreUsed) {
    TempDir dir("brindavo_program_hooks");
    // The installer below fills this in by reference while run_program is working, so it must be
    // declared first and outlive the calls.
    std::string data_dir_seen;
    const app::Installer install = [&](eng::Game& g, const app::InstallContext& ctx, app::Startup& s) {
        // The test game is installed first, so the first scene and the hook set after it are the
        // ones that count.
        apptest::install_test_game(g, ctx, s);
        data_dir_seen = ctx.data_dir;
        s.first_scene = "room_dos";
        // This hook takes over entering the scene named by --scene, so it has to make the change
        // itself. The apodo it writes is the mark that shows whether it ran.
        s.enter_from_hub = [](eng::Game& g, const std::string& scene) {
            apptest::globals_of(g).apodo = "desde el hub";
            g.change_scene_now(scene);
        };
    };
    // Neither folder of this path exists yet; start-up must create both.
    const std::string saves = dir.file("new/saves");
    const auto plain = run_program({"--headless", "--steps", "0", "--report", "-", "--data-dir", saves}, install);
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(Json::parse(plain.out)["scene"], "room_dos");
    // A plain start goes to first_scene without the hook, so apodo keeps its first value.
    EXPECT_EQ(Json::parse(plain.out)["globals"]["apodo"], "nadie");
    EXPECT_EQ(data_dir_seen, saves);
    EXPECT_TRUE(std::filesystem::is_directory(saves));

    const auto hub = run_program(
        {"--headless", "--steps", "0", "--scene", "room_caja", "--report", "-", "--data-dir", saves}, install);
    ASSERT_EQ(hub.code, 0) << hub.err;
    EXPECT_EQ(Json::parse(hub.out)["scene"], "room_caja");
    EXPECT_EQ(Json::parse(hub.out)["globals"]["apodo"], "desde el hub");
}

TEST(Program, ASceneNamedOnTheCommandLineOutlivesAStartupThatMovesOn) {
    TempDir dir("brindavo_program_moves_on");
    const app::Installer install = [](eng::Game& g, const app::InstallContext& ctx, app::Startup& s) {
        apptest::install_test_game(g, ctx, s);
        // room_paso asks for a change to room_dos as it starts, so a plain run of three steps ends
        // in room_dos.
        s.first_scene = "room_paso";
    };
    const auto plain = run_program({"--headless", "--steps", "3", "--report", "-", "--data-dir", dir.file("d")}, install);
    ASSERT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(Json::parse(plain.out)["scene"], "room_dos");
    // The start-up scene's own change, still waiting for the end of a step, must not undo --scene.
    const auto named = run_program(
        {"--headless", "--steps", "3", "--scene", "room_uno", "--report", "-", "--data-dir", dir.file("d")}, install);
    ASSERT_EQ(named.code, 0) << named.err;
    EXPECT_EQ(Json::parse(named.out)["scene"], "room_uno");
}

TEST(Program, NothingRunsWhenTheGameOrTheInputCannotStart) {
    TempDir dir("brindavo_program_usage");
    // An installer that adds nothing: the program has to notice the lack of scenes itself and stop
    // with one line instead of a report.
    const auto empty = run_program({"--headless", "--report", "-", "--data-dir", dir.file("d")},
                                   [](eng::Game&, const app::InstallContext&, app::Startup&) {});
    EXPECT_EQ(empty.code, app::kExitUsage);
    EXPECT_EQ(empty.err, "brindavo: the game has no scenes\n");
    EXPECT_EQ(empty.out, "");

    // The first line is good and the second is not. The script is read whole before the game
    // plays, so not even the good press may lead to a report or a recording.
    const std::string script = dir.write("bad.txt", "1 press 1 2\n2 press 1\n");
    const std::string record = dir.file("rec.txt");
    const auto bad = run_program({"--headless", "--input", script, "--report", "-", "--record", record});
    EXPECT_EQ(bad.code, app::kExitUsage);
    EXPECT_EQ(bad.err, "brindavo: " + script + ":2: press takes X Y\n");
    EXPECT_EQ(bad.out, "");
    EXPECT_FALSE(std::filesystem::exists(record));

    const auto missing = run_program({"--headless", "--input", dir.file("none.txt")});
    EXPECT_EQ(missing.code, app::kExitUsage);
    // rfind with position 0 tests how the text starts. What follows "cannot read" is left open,
    // since it may depend on the system.
    EXPECT_EQ(missing.err.rfind("brindavo: " + dir.file("none.txt") + ": cannot read", 0), 0u) << missing.err;
}

TEST(Program, FaultsDuringTheRunExitWithOne) {
    TempDir dir("brindavo_program_faults");
    // The step itself runs well; only writing the report fails, as its folder does not exist. That
    // is still exit code 1.
    const auto report = run_program({"--headless", "--steps", "1", "--report", dir.file("no/such/r.json"),
                                     "--data-dir", dir.file("d")});
    EXPECT_EQ(report.code, app::kExitFailed);
    EXPECT_EQ(report.err, "brindavo: --report: cannot write " + dir.file("no/such/r.json") + "\n");

    // A full disk takes every byte written and fails only at the flush or the close: none of
    // these may pass for success.
    struct Case {
        std::vector<std::string> args;
        std::string err_start;
    };
    const Case full_disk[] = {
        {{"--headless", "--steps", "2", "--screenshot", "/dev/full@1"}, "brindavo: cannot write screenshot /dev/full"},
        {{"--headless", "--steps", "2", "--record", "/dev/full"}, "brindavo: --record: cannot write /dev/full"},
        {{"--headless", "--steps", "2", "--record", dir.file("no/such/rec.txt")}, "brindavo: --record: cannot write"},
        {{"--headless", "--steps", "2", "--report", "/dev/full"}, "brindavo: --report: cannot write /dev/full"},
    };
    for (const Case& c : full_disk) {
        // Works on a copy with --data-dir added at the end, so c.args.back() below still names the
        // file or option of the failing case.
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", dir.file("d")});
        const auto r = run_program(args);
        EXPECT_EQ(r.code, app::kExitFailed) << c.args.back();
        EXPECT_EQ(r.err.rfind(c.err_start, 0), 0u) << r.err;
    }

    const app::Installer broken = [](eng::Game& g, const app::InstallContext&, app::Startup&) {
        // The only scene throws while being created. The exception must end as one line on stderr
        // with the failure code, not escape from the program.
        g.scenes().add({"room_rota", "", [](eng::Game&) { throw eng::DataError("room_rota: unknown kind pez"); }});
    };
    const auto data = run_program({"--headless", "--data-dir", dir.file("d")}, broken);
    EXPECT_EQ(data.code, app::kExitFailed);
    EXPECT_EQ(data.err, "brindavo: room_rota: unknown kind pez\n");
}

TEST(Program, ARecordedControlSessionReplaysHeadlessToTheSameState) {
    TempDir dir("brindavo_program_record");
    const std::string rec = dir.file("rec.txt"), control_report = dir.file("control.json");
    // Events are recorded with the step they come before. The press precedes step 1; after "step
    // 3" the move and release belong to step 4; after "step 2" the key belongs to step 6. The
    // final "step 1" plays step 6, so the set that follows is noted at step 7, as a comment
    // because scripts have no command for it.
    const auto control = run_program({"--control", "--seed", "11", "--record", rec, "--report", control_report,
                                      "--data-dir", dir.file("d")},
                                     apptest::install_test_game,
                                     "press 100 200\nstep 3\nmove 5.25 6\nrelease 5.25 6\nstep 2\nkey back\nstep 1\n"
                                     "set apodo x\nquit\nstep 50\n");
    ASSERT_EQ(control.code, 0) << control.err;
    EXPECT_EQ(dir.read("rec.txt"),
              "seed 11\n"
              "1 press 100 200\n"
              "4 move 5.25 6\n"
              "4 release 5.25 6\n"
              "6 key back\n"
              "# step 7: set apodo x\n");

    // No --seed is given: the replay takes 11 from the recording's first line. Six steps match the
    // 3 + 2 + 1 of the session.
    const auto replay = run_program({"--headless", "--input", rec, "--steps", "6", "--report", "-", "--data-dir",
                                     dir.file("d")});
    ASSERT_EQ(replay.code, 0) << replay.err;
    Json a = Json::parse(dir.read("control.json")), b = Json::parse(replay.out);
    EXPECT_EQ(a["step"], 6);  // nothing after quit ran
    EXPECT_EQ(a["instances"], b["instances"]);
    a["globals"].erase("apodo");  // set by the tool, outside what a script can replay
    b["globals"].erase("apodo");
    EXPECT_EQ(a["globals"], b["globals"]);
    // The control session took its sounds with each answer; the replay's report has them all.
    EXPECT_EQ(a["sounds"], Json::array());
    EXPECT_EQ(b["sounds"], Json::array({"snd_beep"}));
}

TEST(Program, ExportSoundsWritesEveryWaveIntoANewFolder) {
    TempDir dir("brindavo_program_export");
    // Neither a nor b exists before the export, which has to create the whole path.
    const std::string out = dir.file("a/b");
    const auto r = run_program({"--export-sounds", out});
    ASSERT_EQ(r.code, 0) << r.err;
    // The usual header of a PCM WAV file takes 44 bytes, so a larger file holds samples as well.
    EXPECT_GT(std::filesystem::file_size(out + "/snd_beep.wav"), 44u);
}

// Tests and tools run the game headless by the thousand: a page the game opens there must never
// start a browser on the machine.
TEST(Program, RunsWithoutAWindowOnlyNoteTheAddressesOpenedAndTextsShared) {
    TempDir dir("brindavo_program_urls");
    // Builds the session directly, because run_program returns only text and an exit code, while
    // this test needs the lists kept by the session's platform.
    app::Session session({app::Display::headless, "en", 1, dir.file("d")}, apptest::install_test_game);
    session.game().platform().open_url("https://brindavo.app/store");
    // Comparing the whole list also shows that the address was noted once and that start-up opened
    // none.
    EXPECT_EQ(session.platform().noted_urls(), std::vector<std::string>{"https://brindavo.app/store"});
    session.game().platform().share_text("Brindavo");
    EXPECT_EQ(session.platform().noted_shares(), std::vector<std::string>{"Brindavo"});
}

// A closed window or the end of a run is a quit, not a crash: what the scene's end saves is saved.
TEST(Program, AnOrderlyQuitSavesWhatTheScenesEndWouldHave) {
    TempDir dir("brindavo_program_quit");
    const std::string data = dir.file("d");
    // Plays the real game through app::install_game instead of the test game. No step runs between
    // the set and the quit, so nothing done during a step can have saved the new value; it has to
    // happen on the way out.
    const auto menu = run_program({"--control", "--scene", "room_menu", "--data-dir", data}, app::install_game,
                                  "step 5\nset sonido 0\nquit\n");
    ASSERT_EQ(menu.code, 0) << menu.err;
    // A second run on the same data folder shares nothing else with the first, so a 0 here must
    // have come from the disk.
    const auto again = run_program(
        {"--headless", "--steps", "1", "--scene", "room_menu", "--report", "-", "--data-dir", data}, app::install_game);
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(Json::parse(again.out)["globals"]["sonido"], 0) << "the sound switch made in the menu was lost";
}
