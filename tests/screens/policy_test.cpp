// The privacy-policy screens: the first start, the later starts, the tick box, the play button and
// the back key before the master controller exists.
#include "core/madre.h"
#include "core/press_look.h"
#include "core/saved_files.h"
#include "screens/linterna.h"
#include "screens/policy_controller.h"
#include "screens/policy_widgets.h"
#include "screens_fixture.h"

namespace {

using screentest::ScreensTest;

// Starts the game on a data store with no stored answer and reads back what the policy screen
// writes there. Tests that need an earlier answer write the file themselves before start().
class PolicyTest : public ScreensTest {
protected:
    // The policy screen, entered on a first start.
    void first_start() {
        // The ASSERT below ends only this helper when it fails; the calling test carries on.
        start();
        step();
        ASSERT_EQ(scene(), "room_privacypol");
    }
    // The fallback -1 keeps a missing answer apart from a stored 0 or 1.
    double saved_answer() {
        return screentest::saved_ini(data, bv::kPolicyFile).read_real("politica", "aceptada", -1);
    }
};

TEST_F(PolicyTest, FirstStartShowsThePolicyWithTheBoxEmptyAndWritesNothing) {
    first_start();
    step();
    EXPECT_EQ(g().count<controlador_pol>(), 1);
    EXPECT_FALSE(g().exists<madre>());
    EXPECT_EQ(only<checkbox>().shown_frame(), 0);
    EXPECT_EQ(only<play_policy>().shown_frame(), 0);
    EXPECT_FALSE(screentest::saved(data, bv::kPolicyFile));
}

TEST_F(PolicyTest, LaterStartsPassStraightOnToTheMenu) {
    // The answer has to be in place before start(), since it decides which way the opening scene
    // goes.
    data.write(bv::kPolicyFile, "[politica]\naceptada=1\n");
    start();
    std::vector<std::string> seen{scene()};
    for (int s = 0; s < 4; ++s) {
        step();
        // A scene is noted only when it differs from the last one, so the list gives the route
        // whatever number of steps each scene lasts.
        if (seen.back() != scene()) seen.push_back(scene());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"room_prev_pol", "room_vars", "room_menu"}));
    EXPECT_FALSE(g().exists<controlador_pol>());
}

TEST_F(PolicyTest, PlayButtonWritesTheAnswerOnEveryReleaseAndMovesOnOnlyWhenTicked) {
    first_start();
    tap(only<play_policy>());
    // Leaves time for a scene change that must not come.
    step(3);
    EXPECT_EQ(scene(), "room_privacypol");
    EXPECT_EQ(saved_answer(), 0);

    // Ticking and unticking the box writes nothing: the file still holds the last release.
    data.write(bv::kPolicyFile, "[politica]\naceptada=0\n; untouched\n");
    // An odd number of taps, so the box ends ticked for the release on the play button below.
    for (const double expected : {1.0, 0.0, 1.0}) {
        tap(only<checkbox>());
        EXPECT_EQ(gl().politica, expected);
        EXPECT_EQ(only<checkbox>().shown_frame(), int(expected));
        EXPECT_EQ(only<play_policy>().shown_frame(), int(expected));
    }
    EXPECT_EQ(data.read(bv::kPolicyFile), "[politica]\naceptada=0\n; untouched\n");

    tap(only<play_policy>());
    EXPECT_EQ(saved_answer(), 1);
    // The release ends in room_vars, where the master controller is made, and one more step
    // reaches the menu.
    EXPECT_EQ(scene(), "room_vars");
    step();
    EXPECT_EQ(scene(), "room_menu");
    EXPECT_FALSE(g().exists<controlador_pol>());
    EXPECT_TRUE(g().exists<madre>());
}

TEST_F(PolicyTest, BackKeyMinimisesAndWritesNothing) {
    first_start();
    // The box is ticked first, so there is a changed answer that leaving by the back key could
    // have written.
    tap(only<checkbox>());
    back_key();
    step();
    EXPECT_EQ(platform.calls, std::vector<std::string>{"minimize"});
    EXPECT_FALSE(screentest::saved(data, bv::kPolicyFile));
    EXPECT_EQ(scene(), "room_privacypol");
}

TEST_F(PolicyTest, TermsLinkOpensTheTermsPageAndPlaysNoSound) {
    first_start();
    sounds_started();
    tap(only<terminos>());
    // The whole list is compared, so the page must be opened exactly once and nothing else called.
    EXPECT_EQ(platform.calls, std::vector<std::string>{std::string("open_url ") + screentest::kTermsPage});
    tap(only<checkbox>());
    tap(only<play_policy>());
    EXPECT_TRUE(sounds_started().empty());
}

TEST_F(PolicyTest, TheTermsLinkAndThePlayButtonLookPressedWhileTheFingerIsOnThem) {
    for (const char* kind : {"terminos", "play_policy"}) {
        SCOPED_TRACE(kind);
        make_game();
        first_start();
        const eng::Instance& button = *first(kind);
        const double x = button.x, y = button.y;
        press(x, y);
        EXPECT_EQ(button.tint, kPressedTint);
        EXPECT_LT(button.xscale, 1);
        // No input arrives during these steps; the pressed look has to last without further
        // events.
        step(10);
        EXPECT_EQ(button.tint, kPressedTint) << "held still on it";
        move(x, y + 80);
        EXPECT_EQ(button.tint, eng::kWhite) << "slid off";
        release(x, y + 80);
        press(x, y);
        release(x, y);  // the box is not ticked: the play button records the answer and stays
        EXPECT_EQ(button.tint, eng::kWhite);
        EXPECT_EQ(button.xscale, 1);
    }
}

TEST_F(PolicyTest, LanternsFlickerBeforeTheControllerExistsAndStandStillWhilePlayIsFrozen) {
    first_start();
    step();
    // Without this count the loops below would pass on an empty list.
    ASSERT_EQ(g().count<linterna>(), 2);
    for (const linterna* l : g().all<linterna>()) EXPECT_EQ(l->anim_speed, 0.3);
    // A value of 1 in algo freezes play, and the lanterns follow it within one step, with no
    // master controller there.
    gl().algo = 1;
    step();
    for (const linterna* l : g().all<linterna>()) EXPECT_EQ(l->anim_speed, 0);
}

}  // namespace
