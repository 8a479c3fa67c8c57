// The control protocol: one JSON line for every line in, whatever the line holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/control_session.h"
#include "app/startup.h"
#include "app/state_json.h"
#include "app_test_game.h"
#include "run_program_helpers.h"

using apptest::globals_of;
using app::Json;

namespace {

// Drives a control session over a test game in the same process: a test sends text lines through
// ask() and checks the parsed answers, or reads the game's globals directly. The session works on
// the fixture's own game by way of the feed, so a command's effect shows up in g at once. The
// members stand in order of dependence: the game takes the platform, the feed takes the game, and
// the session takes the feed and the renderer. Destruction runs the other way, so the session goes
// first.
class ControlSessionTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    eng::Game g{platform, 5};
    std::unique_ptr<eng::Renderer> renderer;
    app::InputFeed feed{g};
    std::unique_ptr<app::ControlSession> session;

    void SetUp() override {
        app::Startup startup;
        apptest::install_test_game(g, {}, startup);
        // Registered but not entered at the start: creating this scene throws, and the goto
        // room_rota line further down needs a scene that fails from inside the game.
        g.scenes().add({"room_rota", "", [](eng::Game&) { throw eng::DataError("room_rota: the floor is missing"); }});
        // An empty string means the game started. A fatal failure in SetUp also keeps the test
        // body from running on a game without a scene.
        ASSERT_EQ(app::start_game(g, startup, ""), "");
        renderer = eng::Renderer::headless(g.sprites(), g.assets().font_paths());
        session = std::make_unique<app::ControlSession>(feed, *renderer);
    }
    Json ask(const std::string& line) {
        const std::string answer = session->answer(line);
        // Checked on the raw text, because the JSON parser accepts line breaks between tokens and
        // would hide an answer spread over two lines.
        EXPECT_EQ(answer.find('\n'), std::string::npos) << "one line per answer";
        return Json::parse(answer);
    }
    static Json ok() { return app::ok_json(); }
};

}  // namespace

TEST_F(ControlSessionTest, InputTakesEffectOnTheNextStep) {
    EXPECT_EQ(ask("press 10 20"), ok());
    // The press is only waiting here; no step has run, so the game has not counted it.
    EXPECT_EQ(ask("state")["globals"]["toques"], 0);
    const Json s = ask("step 2");
    EXPECT_EQ(s["step"], 2);
    EXPECT_EQ(s["globals"]["toques"], 1);
    // The press goes in ahead of step 1, the first of the two steps asked for, so the touch is
    // dated 1 although the answer reports step 2.
    EXPECT_EQ(s["globals"]["ultimo_toque"], 1);
    EXPECT_EQ(s["globals"]["toque_x"], 10);
    // Zero steps is a valid request: it answers with the state and leaves the counter at 2.
    EXPECT_EQ(ask("step 0")["step"], 2);
}

TEST_F(ControlSessionTest, StateDescribesEveryInstance) {
    const Json s = ask("state");
    EXPECT_EQ(s["step"], 0);
    EXPECT_EQ(s["scene"], "room_uno");
    EXPECT_EQ(s["globals"]["apodo"], "nadie");
    EXPECT_EQ(s["sounds"], Json::array());
    // Fatal, because indexing a const Json array past its end is undefined behaviour, and [0] and
    // [1] are read below.
    ASSERT_EQ(s["instances"].size(), 2u);
    const Json& referee = s["instances"][0];
    EXPECT_EQ(referee["kind"], "referee");
    EXPECT_TRUE(referee["sprite"].is_null());
    const Json& w = s["instances"][1];
    // The bbox gives left, top, right and bottom around the position: 640 - 20, 360 - 10, 640 + 20
    // and 360 + 10.
    const Json expected = Json::parse(R"({"id": 0, "kind": "wanderer", "x": 640, "y": 360,
        "bbox": [620, 350, 660, 370], "sprite": "spr_block", "frame": 0, "angle": 0, "xscale": 1, "yscale": 1,
        "alpha": 1, "depth": 0, "visible": true})");
    // The game hands out the id, so a copy gets 0 to match the expected object; the real id only
    // has to differ from the referee's.
    Json without_id = w;
    without_id["id"] = 0;
    EXPECT_EQ(without_id, expected);
    EXPECT_NE(w["id"], referee["id"]);
    // Keys come in the documented order, so a reader of the raw line finds them where expected.
    EXPECT_EQ(session->answer("state").substr(0, 9), R"({"step":0)");
}

TEST_F(ControlSessionTest, GotoChangesTheSceneAtOnceBetweenSteps) {
    ask("step 3");
    const Json s = ask("goto room_dos");
    EXPECT_EQ(s["scene"], "room_dos");
    EXPECT_EQ(s["step"], 3);
    ASSERT_EQ(s["instances"].size(), 1u);
    EXPECT_EQ(s["instances"][0]["x"], 100);
    EXPECT_EQ(ask("goto room_nada"), app::error_json("unknown scene room_nada"));
    // The refused goto must leave the scene entered before it in place.
    EXPECT_EQ(ask("state")["scene"], "room_dos");
}

TEST_F(ControlSessionTest, SetChangesGlobalsOfEitherType) {
    EXPECT_EQ(ask("set win_at 3"), ok());
    EXPECT_EQ(ask("step 2")["globals"]["ganar"], 0);
    // ganar changes on the step that reaches win_at: still 0 after step 2, 1 after step 3.
    EXPECT_EQ(ask("step 1")["globals"]["ganar"], 1);
    EXPECT_EQ(ask("set apodo el gran jefe"), ok());
    EXPECT_EQ(globals_of(g).apodo, "el gran jefe");
    // The global's type decides how the value is read, not the look of the value: 5 stays text
    // here. Text also takes the rest of the line with its spaces, while a number must fill it, so
    // '1 2' is refused below.
    EXPECT_EQ(ask("set apodo 5"), ok());
    EXPECT_EQ(globals_of(g).apodo, "5");
    EXPECT_EQ(ask("set toque_x -2.5"), ok());
    EXPECT_EQ(globals_of(g).toque_x, -2.5);
    EXPECT_EQ(ask("set ganar yes"), app::error_json("ganar takes a number, got 'yes'"));
    EXPECT_EQ(ask("set ganar 1 2"), app::error_json("ganar takes a number, got '1 2'"));
    EXPECT_EQ(ask("set nadie 1"), app::error_json("unknown global nadie"));
}

TEST_F(ControlSessionTest, SoundsAreThoseStartedSinceThePreviousAnswer) {
    ask("key back");
    EXPECT_EQ(ask("step 1")["sounds"], Json::array({"snd_beep"}));
    // The answer before this one already handed over the beep, so the list starts empty again.
    EXPECT_EQ(ask("state")["sounds"], Json::array());
}

TEST_F(ControlSessionTest, ScreenshotWritesAPictureOrSaysWhyNot) {
    const auto dir = apptest::unique_temp_path("brindavo_control_shot");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "frame.png").string();
    EXPECT_EQ(ask("screenshot " + path), ok());
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    const Json bad = ask("screenshot " + (dir / "no/such/folder.png").string());
    ASSERT_TRUE(bad.contains("error"));
    EXPECT_NE(bad["error"].get<std::string>().find("no/such/folder.png"), std::string::npos);
    // On Linux /dev/full opens normally and refuses the data with a "no space" error, so checking
    // only that the file opened would not be enough.
    EXPECT_TRUE(ask("screenshot /dev/full").contains("error")) << "a full disk is not a success";
    std::filesystem::remove_all(dir);
}

TEST_F(ControlSessionTest, NoLineCrashesTheSession) {
    // Each of these must be answered with an error, including known commands with something extra
    // after them, such as "quit please". The explicit length 8 keeps the bytes after the zero in
    // "nul\0byte", where a plain literal would end.
    const std::string lines[] = {
        "",
        " ",
        "\r",
        "\t\t",
        "stepp 1",
        "step",
        "step 99999999999999999999999",
        "step 0x10",
        "press",
        "press 1e308 1e309",
        "press -nan 0",
        "move 1,5 2",
        "key",
        "key BACK",
        "goto",
        "goto ../../etc/passwd",
        "goto room_rota",  // a scene whose creation fails inside the game
        "set",
        "set ganar",
        "set ganar \xff\xfe",
        "screenshot",
        "screenshot /",
        "\xff\xfe\xfd garbage",
        "\xc3\x28 invalid utf-8",
        std::string("nul\0byte", 8),
        std::string(100000, 'x'),
        "state " + std::string(5000, '9'),
        "quit please",
        "{\"json\": true}",
        "# comment",
    };
    for (const std::string& line : lines) {
        const std::string answer = session->answer(line);
        ASSERT_EQ(answer.find('\n'), std::string::npos) << line.substr(0, 40);
        // The parser rejects strings that are not valid UTF-8, so this also shows that bytes such
        // as \xff\xfe are not echoed raw.
        const Json j = Json::parse(answer);
        EXPECT_TRUE(j.contains("error")) << line.substr(0, 40) << " -> " << answer.substr(0, 200);
        EXPECT_LT(answer.size(), 400u) << "a runaway line is not echoed whole";
    }
    EXPECT_FALSE(session->quit_asked());
    // Answering 1 shows that no refused line ran a step, and that the game still plays after the
    // scene that failed to create.
    EXPECT_EQ(ask("step 1")["step"], 1);
}

TEST_F(ControlSessionTest, RunAnswersEveryLineUntilQuit) {
    std::istringstream in("state\nbogus\nquit\nstate\n");
    std::ostringstream out;
    app::run_control(*session, in, out);
    std::istringstream answers(out.str());
    std::vector<Json> got;
    for (std::string line; std::getline(answers, line);) got.push_back(Json::parse(line));
    // Four lines go in and three answers come out: quit gets its own ok, and the state after it is
    // left unanswered.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]["scene"], "room_uno");
    EXPECT_EQ(got[1], app::error_json("unknown command 'bogus'"));
    EXPECT_EQ(got[2], ok());
    EXPECT_TRUE(session->quit_asked());
}
