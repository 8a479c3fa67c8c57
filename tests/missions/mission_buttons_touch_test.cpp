// The in-mission buttons and the dialogs they bring keep their touches to themselves: a mission
// paused with a finger and resumed with a finger plays on exactly as one paused and resumed without
// any touch at all.
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "overlays/mission_buttons.h"
#include "tests/missions/mission_fixture.h"

using missiontest::MissionRun;

namespace {

struct ButtonCase {
    std::string scene;
    double button_x;
    double pause_state;        // what the button asks for
    std::string dismiss_kind;  // the dialog button that lets play go on
};

// Long enough for every player to have landed and for the first drops, logs and balls to be near.
constexpr int kPlayBeforePause = 40;
constexpr int kHeldSteps = 8;
constexpr int kDialogSettles = 90;
constexpr int kPlayAfterResume = 40;

std::string text_of(const eng::GlobalTable::Value& v) {
    if (const double* d = std::get_if<double>(&v)) return std::to_string(*d);
    return std::get<std::string>(v);
}

// Everything the player can see move, and every global the mission keeps.
std::vector<std::string> snapshot(MissionRun& run) {
    std::vector<std::string> out;
    char line[320];
    for (eng::Instance* i : run.game().all()) {
        std::snprintf(line, sizeof line, "%s %.4f %.4f f%.3f a%.3f s%.3f %s", i->kind().name.c_str(), i->x,
                      i->y, i->frame, i->angle, i->xscale, i->sprite ? i->sprite->name.c_str() : "-");
        std::string row = line;
        if (i->has_body()) {
            std::snprintf(line, sizeof line, " v%.5f,%.5f w%.5f", i->body().vx(), i->body().vy(),
                          i->body().angular_velocity());
            row += line;
        }
        out.push_back(row);
    }
    eng::GlobalTable& globals = *run.game().globals();
    for (const std::string& name : globals.names()) out.push_back(name + "=" + text_of(*globals.get(name)));
    return out;
}

void step_to(MissionRun& run, int64_t step) {
    while (run.game().steps() < step) run.step();
}

class MissionButtonTouch : public ::testing::TestWithParam<ButtonCase> {};

}  // namespace

TEST_P(MissionButtonTouch, PressingAndReleasingAButtonChangesNothingInTheMission) {
    const ButtonCase& c = GetParam();

    // With the finger: press the button, hold it, lift it; then tap the dialog's way back to play.
    MissionRun touched(c.scene, 3);
    touched.dismiss_briefing();
    touched.step(kPlayBeforePause);
    touched.press(c.button_x, kMissionButtonsY);
    touched.step();
    const int64_t paused_in = touched.game().steps();
    ASSERT_EQ(touched.globals().receso, c.pause_state);
    touched.step(kHeldSteps);
    touched.move(c.button_x - 200, kMissionButtonsY + 300);  // slid off, as a hurried finger does
    touched.step();
    touched.release(c.button_x - 200, kMissionButtonsY + 300);
    touched.step(kDialogSettles);
    eng::Instance* way_back = touched.first(c.dismiss_kind);
    ASSERT_NE(way_back, nullptr) << c.dismiss_kind << " never came";
    const double bx = way_back->x, by = way_back->y;
    touched.press(bx, by);
    touched.step(4);
    touched.release(bx, by);
    for (int i = 0; i < 30 && touched.globals().receso != 0; ++i) touched.step();
    ASSERT_EQ(touched.globals().receso, 0) << "the dialog did not let play go on";
    const int64_t resumed_in = touched.game().steps();
    touched.step(kPlayAfterResume);

    // Without: the same pause, asked for and ended between the same steps, with no touch at all.
    MissionRun untouched(c.scene, 3);
    untouched.dismiss_briefing();
    step_to(untouched, paused_in - 1);
    untouched.globals().receso = c.pause_state;
    step_to(untouched, resumed_in - 1);
    untouched.globals().receso = 0;
    step_to(untouched, touched.game().steps());

    EXPECT_EQ(snapshot(touched), snapshot(untouched));
}

INSTANTIATE_TEST_SUITE_P(MissionsOneToFive, MissionButtonTouch, ::testing::ValuesIn([] {
                             std::vector<ButtonCase> cases;
                             for (int m = 1; m <= 5; ++m) {
                                 const std::string scene = "room_juego" + std::to_string(m);
                                 cases.push_back({scene, kBotonRestartX, 1, "resume_hacer"});
                                 cases.push_back({scene, kBotonMenuX, 2, "no"});
                             }
                             return cases;
                         }()),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return info.param.scene.substr(5) +
                                    (info.param.pause_state == 1 ? "_pause" : "_exit_question");
                         });
