// The briefing that opens a mission entered from the hub.
#include "overlays/briefing.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "overlay_fixture.h"
#include "overlays/briefing_texts.h"
#include "overlays/pause_dialog.h"

namespace {

class OverlayBriefing : public overlaytest::OverlayGameTest {
protected:
    // Steps until both typed texts are complete (or a generous limit).
    void type_out() {
        for (int k = 0; k < 1200; ++k) {
            auto* t = first<titulo_tuto>();
            auto* p = first<explicativo>();
            if (t->complete() && p->complete()) return;
            step();
        }
        FAIL() << "the briefing never finished typing";
    }
};

TEST_F(OverlayBriefing, SlidesInAndTypesTheMissionsTitleAndGoalThenStands) {
    enter_mission_from_hub("room_juego2");
    ASSERT_EQ(gl().tuto, 1);
    auto* title = first<titulo_tuto>();
    auto* panel = first<explicativo>();
    auto* button = first<ok>();
    ASSERT_TRUE(title && panel && button);
    EXPECT_LT(button->depth, panel->depth);
    EXPECT_LT(title->depth, panel->depth);
    // Nothing is typed above the typing lines, on the way down.
    for (int k = 0; k < 45; ++k) {
        if (title->y <= 150) {
            EXPECT_EQ(title->typewriter_out, "") << "title at " << title->y;
        }
        if (panel->y <= 320) {
            EXPECT_EQ(panel->typewriter_out, "") << "panel at " << panel->y;
        }
        step();
    }
    EXPECT_DOUBLE_EQ(title->y, 168);
    EXPECT_DOUBLE_EQ(panel->y, 324);
    EXPECT_DOUBLE_EQ(button->y, 524);
    type_out();
    const Briefing b = load_briefing(briefings_path(g().assets()), 2);
    EXPECT_EQ(title->typewriter_out, b.title);
    EXPECT_EQ(panel->typewriter_out, b.en);
    EXPECT_EQ(title->timer_left(0), -1);
    EXPECT_EQ(panel->timer_left(0), -1);
    step(20);
    EXPECT_EQ(panel->typewriter_out, b.en);
    EXPECT_EQ(gl().algo, 1) << "play stays frozen under the briefing";
}

TEST_F(OverlayBriefing, SpanishPanelUnderTheEnglishTitle) {
    platform.device_language = "es";
    make_game();
    enter_mission_from_hub("room_juego1");
    step(45);
    type_out();
    const Briefing b = load_briefing(briefings_path(g().assets()), 1);
    EXPECT_EQ(first<titulo_tuto>()->typewriter_out, b.title);
    EXPECT_EQ(first<explicativo>()->typewriter_out, b.es);
    // Accents and inverted marks are one firing each, as are the two characters of a line break.
    EXPECT_EQ(first<explicativo>()->i - 1, eng::utf8_length(b.es));
}

TEST_F(OverlayBriefing, AReleaseAnywhereInItsFirstStepEndsIt) {
    enter_mission_from_hub();
    ASSERT_EQ(count("titulo_tuto"), 1);
    sounds_started();
    release(30, 700);
    EXPECT_EQ(gl().tuto, 0);
    EXPECT_EQ(count("titulo_tuto") + count("explicativo") + count("ok"), 0);
    EXPECT_EQ(times(sounds_started(), "snd_click"), 1);
    step(3);
    EXPECT_EQ(count("titulo_tuto"), 0) << "no new briefing once tuto is 0";
    EXPECT_EQ(gl().algo, 0);
}

TEST_F(OverlayBriefing, ATouchBegunOnAnInertMissionButtonStillEndsItOnItsRelease) {
    // Frozen under the briefing, the buttons claim nothing: the touch stays the briefing's.
    for (const char* kind : {"boton_restart", "boton_menu"}) {
        SCOPED_TRACE(kind);
        make_game();
        enter_mission_from_hub("room_juego3");
        const eng::Instance& button = *first(kind);
        press(button.x, button.y);
        release(button.x, button.y);
        EXPECT_EQ(gl().tuto, 0);
        EXPECT_EQ(gl().receso, 0);
    }
}

TEST_F(OverlayBriefing, BackKeyClosesItWithoutPausingAndASecondPressPauses) {
    enter_mission_from_hub();
    back_key();
    step();
    EXPECT_EQ(count("titulo_tuto") + count("explicativo") + count("ok"), 0);
    EXPECT_EQ(gl().receso, 0);
    EXPECT_EQ(count("que_quieres_hacer"), 0);
    back_key();
    step();
    EXPECT_EQ(gl().receso, 1);
    EXPECT_EQ(count("que_quieres_hacer"), 1);
}

TEST_F(OverlayBriefing, PressAndReleaseOnTheButtonClickTwiceAndWithSoundOffNothingSounds) {
    enter_mission_from_hub();
    step(45);
    sounds_started();
    tap(*first<ok>());
    EXPECT_EQ(times(sounds_started(), "snd_click"), 2);

    enter_mission_from_hub();
    gl().sonido = 0;
    sounds_started();
    step(80);
    tap(*first<ok>());
    EXPECT_TRUE(sounds_started().empty());
    EXPECT_EQ(gl().tuto, 0);
}

TEST_F(OverlayBriefing, ARestartedMissionOpensWithoutIt) {
    enter_mission_from_hub();
    back_key();
    g().restart_scene();
    step(3);
    EXPECT_EQ(count("titulo_tuto"), 0);
    EXPECT_EQ(gl().tuto, 0);
}

// Only a mission has a briefing. Reached from the hub some other way (a tool's jump), a scene gets
// an empty one, and a release still frees it instead of leaving it frozen.
TEST_F(OverlayBriefing, AnotherSceneEnteredFromTheHubGetsAnEmptyBriefingThatAReleaseEnds) {
    boot();
    go("room_juegos");
    go("room_reset");
    ASSERT_EQ(gl().tuto, 1);
    step(300);
    EXPECT_EQ(first<titulo_tuto>()->typewriter_out, "");
    EXPECT_EQ(first<explicativo>()->typewriter_out, "");
    tap(640, 360);
    EXPECT_EQ(gl().tuto, 0);
    EXPECT_EQ(count("titulo_tuto"), 0);
}

}  // namespace
