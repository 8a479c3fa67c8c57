// The reset and rate screens: the panels coming down with their buttons, the typed questions, and
// what a completed press on each button does.
#include "core/saved_files.h"
#include "engine/utf8.h"
#include "screens/rate_screen.h"
#include "screens/reset_screen.h"
#include "screens_fixture.h"

namespace {

using screentest::ScreensTest;
using ResetRateTest = ScreensTest;

// A player well into the game: 16 missions won, the blocks and the bar where the hub left them.
const char* kProgress =
    "[bloques]\nquecrear=40\n"
    "bloque1=25\nbloque2=2\nbloque3=31\nbloque4=40\nbloque5=5\nbloque6=6\nbloque7=27\nbloque8=8\n"
    "bloque9=9\nbloque10=10\nbloque11=11\nbloque12=12\nbloque13=13\nbloque14=14\nbloque15=15\nbloque16=16\n"
    "bloque17=17\nbloque18=18\nbloque19=19\nbloque20=20\nbloque21=21\nbloque22=22\nbloque23=23\nbloque24=24\n"
    "[bloquesub]\nbloque1x=120.5\nbloque1y=610\nbloque24x=1180\nbloque24y=88.25\n"
    "[barrainfo]\nbarrainfox=640\nbarrainfoy=36\n";

TEST_F(ResetRateTest, PanelsComeDownAndTypeTheirQuestionWithTheButtonsBelow) {
    struct Case {
        const char* screen;
        const char* language;
        std::string question;
        const char *panel, *left, *right;
    };
    const Case cases[] = {
        {"room_reset", "es", "¿RESETEAR EL JUEGO?", "resetear", "resetno", "resetsi"},
        {"room_reset", "en", "RESET THE GAME?", "resetear", "resetno", "resetsi"},
        {"room_rate", "es", "¿NOS DAS 5 ESTRELLAS?", "ratear", "ratearsi", "ratearno"},
        {"room_rate", "en", "GIVE US 5 STARS?", "ratear", "ratearsi", "ratearno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.language);
        platform.device_language = c.language;
        make_game();
        open_from_menu(c.screen);
        sounds_started();
        step(300);
        const auto& panel = *static_cast<const question_panel*>(g().first(g().kinds().get(c.panel)));
        EXPECT_EQ(panel.typewriter_out, c.question);
        EXPECT_EQ(panel.y, 330);
        const eng::Instance* left = g().first(g().kinds().get(c.left));
        const eng::Instance* right = g().first(g().kinds().get(c.right));
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->x, panel.x - 260);
        EXPECT_EQ(right->x, panel.x + 260);
        EXPECT_EQ(left->y, panel.y + 200);
        EXPECT_EQ(right->y, panel.y + 200);
    }
}

TEST_F(ResetRateTest, QuestionTypesOnlyOnceThePanelIsFarEnoughDown) {
    boot_to_menu();
    g().goto_scene("room_reset");
    step();
    sounds_started();
    // From -200 at 10 a step the panel passes 300 after 51 steps; nothing is typed before.
    step(50);
    EXPECT_EQ(only<resetear>().typewriter_out, "");
    EXPECT_EQ(times(sounds_started(), "snd_write"), 0);
    step(40);
    EXPECT_NE(only<resetear>().typewriter_out, "");
    EXPECT_EQ(times(sounds_started(), "snd_write"), int(eng::utf8_length(only<resetear>().typewriter_out)));
}

TEST_F(ResetRateTest, ResetYesWritesOnlyTheBlocksAndKeepsThePositions) {
    data.write(bv::kProgressFile, kProgress);
    open_from_menu("room_reset");
    sounds_started();
    tap(only<resetsi>());
    EXPECT_EQ(scene(), "room_menu");
    const std::vector<std::string> heard = sounds_started();
    EXPECT_EQ(times(heard, "snd_click"), 2);  // the press and the release
    EXPECT_EQ(times(heard, "snd_sube"), 1);

    const eng::IniFile f = screentest::saved_ini(data, bv::kProgressFile);
    EXPECT_EQ(f.read_real("bloques", "quecrear", 0), 24);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(f.read_real("bloques", "bloque" + std::to_string(k), 0), k) << k;
    EXPECT_EQ(f.read_real("bloquesub", "bloque1x", 0), 120.5);
    EXPECT_EQ(f.read_real("bloquesub", "bloque1y", 0), 610);
    EXPECT_EQ(f.read_real("bloquesub", "bloque24x", 0), 1180);
    EXPECT_EQ(f.read_real("bloquesub", "bloque24y", 0), 88.25);
    EXPECT_EQ(f.read_real("barrainfo", "barrainfox", 0), 640);
    EXPECT_EQ(f.read_real("barrainfo", "barrainfoy", 0), 36);
}

TEST_F(ResetRateTest, ResetButtonsDoNothingUnlessPressAndReleaseBothLandOnThem) {
    enum class Gesture { slide_off_and_back, release_elsewhere, press_elsewhere };
    for (const Gesture gesture :
         {Gesture::slide_off_and_back, Gesture::release_elsewhere, Gesture::press_elsewhere}) {
        SCOPED_TRACE(int(gesture));
        make_game();
        data.write(bv::kProgressFile, kProgress);
        open_from_menu("room_reset");
        const double x = only<resetsi>().x, y = only<resetsi>().y;
        press(x, gesture == Gesture::press_elsewhere ? y - 150 : y);
        if (gesture == Gesture::slide_off_and_back) move(x, y + 100);
        if (gesture != Gesture::release_elsewhere) move(x, y);
        release(x, gesture == Gesture::release_elsewhere ? y + 100 : y);
        step(5);
        EXPECT_EQ(scene(), "room_reset");
        EXPECT_EQ(data.read(bv::kProgressFile), kProgress);
    }
}

TEST_F(ResetRateTest, ResetNoGoesBackToTheMenuLeavingTheProgressAlone) {
    data.write(bv::kProgressFile, kProgress);
    open_from_menu("room_reset");
    tap(only<resetno>());
    EXPECT_EQ(scene(), "room_menu");
    EXPECT_EQ(data.read(bv::kProgressFile), kProgress);
}

TEST_F(ResetRateTest, RateYesOpensTheStorePageEveryTimeAndStays) {
    open_from_menu("room_rate");
    for (int round = 1; round <= 2; ++round) {
        sounds_started();
        tap(only<ratearsi>());
        EXPECT_EQ(only<ratearsi>().xscale, 1);
        EXPECT_EQ(times(sounds_started(), "snd_sube"), 1);
        step(30);  // the player comes back from the store
    }
    EXPECT_EQ(scene(), "room_rate");
    EXPECT_EQ(platform.calls, (std::vector<std::string>{std::string("open_url ") + screentest::kStorePage,
                                                        std::string("open_url ") + screentest::kStorePage}));
}

TEST_F(ResetRateTest, RateBackReturnsToTheMenuOnACompletedPressOnly) {
    open_from_menu("room_rate");
    const double x = only<ratearno>().x, y = only<ratearno>().y;
    press(x, y);
    move(x, y + 100);
    release(x, y + 100);
    step();
    EXPECT_EQ(scene(), "room_rate");
    press(x, y);
    release(x, y);
    EXPECT_EQ(scene(), "room_menu");
    EXPECT_TRUE(platform.calls.empty());
}

}  // namespace
