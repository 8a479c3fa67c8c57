// The main menu: the pieces sliding in, the play label, the buttons, the strip and the lights.
#include <map>
#include <set>

#include "core/press_look.h"
#include "screens/bar_buttons.h"
#include "screens/chase_lights.h"
#include "screens/picture_strip.h"
#include "screens/play_button.h"
#include "screens/share_text.h"
#include "screens/title_and_bar.h"
#include "screens_fixture.h"

namespace {

using screentest::ScreensTest;
using MenuTest = ScreensTest;

// The title still stands at -560 after 5 steps, which shows the wait; 55 steps later everything
// must be at rest, with the five round buttons on the bar's own line, y 392.
TEST_F(MenuTest, PiecesComeToRestOnTheirLinesAndTheTitleWaitsForThePlayButton) {
    boot_to_menu();
    step(5);  // the play button has only just reached the top of the screen
    EXPECT_EQ(only<brindavo>().x, -560);
    step(55);
    EXPECT_EQ(only<brindavo>().x, 640);
    EXPECT_EQ(only<play>().y, 240);
    EXPECT_EQ(only<barracontrol>().y, 392);
    for (const char* kind : {"snd", "music", "share", "reset", "x_exit"})
        EXPECT_EQ(g().first(g().kinds().get(kind))->y, 392) << kind;
}

TEST_F(MenuTest, LabelTypesFourLettersOnceTheButtonMeetsTheBarAndNoMore) {
    struct Case {
        bool bar;
        int letters;
    };
    for (const Case c : {Case{true, 4}, Case{false, 0}}) {
        SCOPED_TRACE(c.bar ? "with the bar" : "without the bar");
        make_game();
        boot_to_menu();
        // Removed while the play button is still on its way down, so the two never meet and no
        // letter may be typed.
        if (!c.bar) only<barracontrol>().destroy();
        sounds_started();
        // Long enough to blink many times: a letter due while the label is hidden is typed all the same.
        step(1200);
        EXPECT_EQ(only<play>().letra, c.letters);
        // Each typed letter starts snd_write once, so the sound count must equal the letter count,
        // 4 or 0.
        EXPECT_EQ(times(sounds_started(), "snd_write"), c.letters);
    }
}

// At 60 steps a second the label shows for 119 steps and goes dark on step 120. It then changes
// every 45 steps: dark for 120 to 164, shown for 165 to 209, dark again at 210.
TEST_F(MenuTest, LabelStaysForTwoSecondsThenBlinks) {
    boot_to_menu();
    std::vector<int> shown;
    for (int s = 1; s <= 260; ++s) {
        step();
        shown.push_back(only<play>().dibujar);
    }
    // Steps are counted from 1 and the vector from 0, so at(120) reads shown[119].
    auto at = [&](int s) { return shown[size_t(s - 1)]; };
    EXPECT_EQ(at(119), 1);
    EXPECT_EQ(at(120), 0);
    EXPECT_EQ(at(164), 0);
    EXPECT_EQ(at(165), 1);
    EXPECT_EQ(at(209), 1);
    EXPECT_EQ(at(210), 0);
}

// The sound setting in force at each moment decides what is heard. Switching off clicks on the
// press, while sound is still on, and is silent on the release; switching on is silent on the
// press and plays snd_receso on the release, when sound is back.
TEST_F(MenuTest, SoundSwitchActsOnACompletedPressAndSoundsOnlyWhenSwitchedOn) {
    enum class Gesture { release_over, slide_off_and_back, release_elsewhere };
    struct Case {
        const char* name;
        double sonido_before;
        Gesture gesture;
        double sonido_after;
        std::vector<std::string> on_press, on_release;
    };
    const Case cases[] = {
        {"off", 1, Gesture::release_over, 0, {"snd_click"}, {}},
        {"on", 0, Gesture::release_over, 1, {}, {"snd_receso"}},
        {"slid off and back", 1, Gesture::slide_off_and_back, 1, {"snd_click"}, {}},
        {"released elsewhere", 0, Gesture::release_elsewhere, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_game();
        settled_menu();
        // Set directly rather than by a tap, so each case starts from its own setting with no
        // earlier gesture on the button.
        gl().sonido = c.sonido_before;
        step();
        const snd& button = only<snd>();
        const double x = button.x, y = button.y;
        sounds_started();
        press(x, y);
        EXPECT_LT(button.xscale, 1);
        EXPECT_EQ(sounds_started(), c.on_press);
        if (c.gesture == Gesture::slide_off_and_back) {
            // 120 units down is off the button; coming back must not revive the press, so the
            // release over it changes nothing.
            move(x, y + 120);
            move(x, y);
        }
        // Here no move comes before the release, so the release's own position has to cancel the
        // press.
        const double ry = c.gesture == Gesture::release_elsewhere ? y + 120 : y;
        release(x, ry);
        EXPECT_EQ(sounds_started(), c.on_release);
        EXPECT_EQ(gl().sonido, c.sonido_after);
        // The stored setting is read back only in the cases that make a switch.
        if (c.sonido_after != c.sonido_before) {
            EXPECT_EQ(bv::read_settings(gl().storage).snd, c.sonido_after) << "the switch is saved when made";
        }
        EXPECT_EQ(button.xscale, 1);
        // Frame 0 is the picture for sound on, frame 1 for sound off.
        EXPECT_EQ(button.shown_frame(), c.sonido_after == 1 ? 0 : 1);
        EXPECT_EQ(scene(), "room_menu");
    }
}

TEST_F(MenuTest, RateButtonOpensTheRateScreenOnlyOnACompletedPress) {
    for (const bool slide_off : {false, true}) {
        SCOPED_TRACE(slide_off ? "slid off and back" : "pressed and released");
        make_game();
        settled_menu();
        const double x = only<music>().x, y = only<music>().y;
        sounds_started();
        press(x, y);
        EXPECT_EQ(sounds_started(), std::vector<std::string>{"snd_click"});
        if (slide_off) {
            move(x + 200, y);
            EXPECT_EQ(only<music>().xscale, 1);
            move(x, y);
        }
        // The release runs one step, and the scene change is complete at the end of it; after
        // sliding off, the same release must leave the menu in place.
        release(x, y);
        EXPECT_EQ(scene(), slide_off ? "room_menu" : "room_rate");
        EXPECT_EQ(times(sounds_started(), "snd_receso"), slide_off ? 0 : 1);
    }
}

// Only a press is sent, never a release, so whatever happens is due to the press alone. Exit is
// the one that differs by platform: it minimises on Android and asks to quit on the desktop.
TEST_F(MenuTest, PlayShareResetAndExitActOnThePress) {
    struct Case {
        const char* kind;
        bool android;
        std::string scene_after;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"play", false, "room_juegos", {}},
        {"reset", false, "room_reset", {}},
        {"share", true, "room_menu", {"share " + share_text(1, screentest::kStorePage)}},
        {"x_exit", true, "room_menu", {"minimize"}},
        {"share", false, "room_menu", {"share " + share_text(1, screentest::kStorePage)}},
        {"x_exit", false, "room_menu", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.android ? " on Android" : " on the desktop"));
        platform.android = c.android;
        make_game();
        settled_menu();
        // Calls and sounds from start-up are dropped, so the comparisons below are exact and an
        // extra call would fail them.
        platform.calls.clear();
        sounds_started();
        press(*g().first(g().kinds().get(c.kind)));
        EXPECT_EQ(scene(), c.scene_after);
        EXPECT_EQ(platform.calls, c.calls);
        EXPECT_EQ(platform.quit_requested(), std::string(c.kind) == "x_exit" && !c.android)
            << "exit quits on a desktop and only there";
        EXPECT_EQ(times(sounds_started(), "snd_click"), 1);
    }
}

TEST_F(MenuTest, ExitIsLeftOutWhereTheGameCannotEndItself) {
    // Set before make_game so that the new game starts on a platform that cannot quit.
    platform.quits = false;
    make_game();
    settled_menu();
    EXPECT_EQ(g().count(g().kinds().get("x_exit")), 0);
    for (const char* kind : {"snd", "music", "share", "reset"})
        EXPECT_EQ(g().count(g().kinds().get(kind)), 1) << kind;
    press(960, 392);  // where the exit button would be
    EXPECT_FALSE(platform.quit_requested());
    EXPECT_EQ(scene(), "room_menu");
}

// The texts are compared character by character; the space stands after the line break in Spanish
// (0) and before it in English (1).
TEST(ShareText, CarriesTheStorePageInBothLanguages) {
    EXPECT_EQ(share_text(0, "https://s/x"), "Brindavo, El juego donde el tiempo vuela.\r\n https://s/x");
    EXPECT_EQ(share_text(1, "https://s/x"), "Brindavo, The game where time flies. \r\nhttps://s/x");
}

TEST_F(MenuTest, StripRunsEndlesslyThroughAllItsPicturesOneEvery150Units) {
    boot_to_menu();
    std::set<int> frames_seen;
    size_t most = 0;
    for (int s = 0; s < 1200; ++s) {
        step();
        const std::vector<cuadro_vista*> strip = g().all<cuadro_vista>();
        // The highest count over the run is kept, since a strip that never dropped its pictures
        // would keep growing.
        most = std::max(most, strip.size());
        for (const cuadro_vista* p : strip) frames_seen.insert(p->shown_frame());
    }
    EXPECT_EQ(frames_seen.size(), 65u);
    EXPECT_LE(most, 11u);  // pictures that left the screen are gone

    // Fetched afresh after the last step and sorted by x, because the checks below compare
    // neighbours on the screen.
    std::vector<cuadro_vista*> strip = g().all<cuadro_vista>();
    std::sort(strip.begin(), strip.end(), [](auto* a, auto* b) { return a->x < b->x; });
    // At 150 units apart, 1280 units need at least 9 pictures: 8 cover only 1200.
    ASSERT_GE(strip.size(), 9u);
    EXPECT_LT(strip.front()->bbox().l, 0);
    EXPECT_GT(strip.back()->bbox().r, 1280);
    for (size_t k = 1; k < strip.size(); ++k) {
        EXPECT_EQ(strip[k]->x - strip[k - 1]->x, 150);
        // The remainder closes the ring: frame 64 is followed by frame 0.
        EXPECT_EQ(strip[k]->shown_frame(), (strip[k - 1]->shown_frame() + 1) % 65);
    }
}

TEST_F(MenuTest, ChaseLightsRunLeftToRightThenPauseForABeat) {
    boot_to_menu();
    std::vector<luz_temp*> lights = g().all<luz_temp>();
    ASSERT_EQ(lights.size(), 10u);
    std::sort(lights.begin(), lights.end(), [](auto* a, auto* b) { return a->x < b->x; });
    // The numbers run from 1 to 10 in order of x, which leaves 0 free to mean that no light is
    // lit.
    for (size_t k = 0; k < lights.size(); ++k) EXPECT_EQ(lights[k]->minumero, int(k) + 1);

    // The place lit at each step, 0 for none: ten steps each, left to right, then ten dark steps.
    std::vector<int> lit;
    for (int s = 0; s < 220; ++s) {
        int place = 0, count = 0;
        for (const luz_temp* l : lights)
            if (l->prender == l->minumero) place = l->minumero, ++count;
        EXPECT_LE(count, 1);
        // Recorded before the step, so entry 0 is the state in which the menu was entered.
        lit.push_back(place);
        step();
    }
    for (int s = 0; s < 220; ++s) {
        // One round is 11 slots of 10 steps. Step 95 falls in slot 9 and lights place 10, steps
        // 100 to 109 fall in slot 10 and are dark, and step 110 is back at place 1. The 220 steps
        // make two rounds.
        const int slot = (s / 10) % 11;
        EXPECT_EQ(lit[size_t(s)], slot < 10 ? slot + 1 : 0) << "step " << s;
    }
}

TEST_F(MenuTest, RoundButtonsLookPressedOnlyWhileTheFingerStaysOnThem) {
    // The reset button leaves the menu on its press, so it is never seen pressed; the rate button
    // leaves on a completed tap.
    for (const char* kind : {"snd", "music", "share", "x_exit"}) {
        SCOPED_TRACE(kind);
        make_game();
        settled_menu();
        const eng::Instance& button = *first(kind);
        const double x = button.x, y = button.y;
        press(x, y);
        EXPECT_EQ(button.tint, kPressedTint);
        EXPECT_LT(button.xscale, 1);
        move(x, y + 150);  // slid off: it lets go at once
        EXPECT_EQ(button.tint, eng::kWhite);
        EXPECT_EQ(button.xscale, 1);
        release(x, y + 150);
        // A completed tap on this one opens the rate screen, and the reference to the button would
        // outlive the menu it belongs to.
        if (std::string(kind) == "music") continue;
        press(x, y);
        release(x, y);
        EXPECT_EQ(button.tint, eng::kWhite);
        EXPECT_EQ(button.xscale, 1);
    }
}

}  // namespace
