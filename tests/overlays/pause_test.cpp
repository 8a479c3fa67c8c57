// The pause dialog, the in-mission pause buttons and the yes-or-no panels.
#include <gtest/gtest.h>

#include "overlay_fixture.h"
#include "overlays/confirm_panels.h"
#include "overlays/mission_buttons.h"
#include "overlays/pause_dialog.h"

namespace {

class OverlayPause : public overlaytest::OverlayGameTest {
protected:
    // Play running in a mission, then the back key: the dialog comes down and rests.
    void pause_with_back_key(const std::string& mission = "room_juego1") {
        // The mission must already be running: under a briefing, the back key would close the
        // briefing instead of pausing.
        play_mission(mission);
        back_key();
        // Tests tap the buttons at their current position, so the slide has to be over before this
        // helper returns.
        step(60);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(count("que_quieres_hacer"), 1);
    }
};

TEST_F(OverlayPause, BackKeyBringsTheDialogWhichTypesItsQuestionAndItsThreeButtons) {
    play_mission();
    // Reading the list of started sounds also empties it. The call throws away what came before,
    // so the next reading counts only what the back key causes.
    sounds_started();
    back_key();
    step();
    auto* d = first<que_quieres_hacer>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(times(sounds_started(), "snd_receso"), 1);
    // Looks before each step, so every position on the way down is covered: no letter may be typed
    // while the dialog is at y 300 or higher up.
    for (int k = 0; k < 60; ++k) {
        if (d->y <= 300) {
            EXPECT_EQ(d->letra, 0);
        }
        step();
    }
    // The three buttons are 384 apart and centred on x 640.
    EXPECT_DOUBLE_EQ(first<restart_hacer>()->x, 256);
    EXPECT_DOUBLE_EQ(first<resume_hacer>()->x, 640);
    EXPECT_DOUBLE_EQ(first<exit_hacer>()->x, 1024);
    for (const char* kind : {"restart_hacer", "resume_hacer", "exit_hacer"})
        EXPECT_DOUBLE_EQ(first(kind)->y, 530);
    step(200);
    EXPECT_EQ(pause_question(d->letra, gl().idioma), "WHAT DO YOU WANT?");
    EXPECT_EQ(d->timer_left(0), -1) << "the typing stops at the whole question";
    // letra is not a count of characters: at 12 the whole question of 17 characters shows.
    EXPECT_EQ(d->letra, 12);
}

TEST_F(OverlayPause, SpanishQuestionEndsWithItsMark) {
    // SetUp has already made a game, so the language is changed first and a new game made to pick
    // it up.
    platform.device_language = "es";
    make_game();
    pause_with_back_key();
    step(200);
    EXPECT_EQ(pause_question(first<que_quieres_hacer>()->letra, gl().idioma), "¿QUÉ DESEAS HACER?");
}

// The press clicks at once. Steps 1 to 4 after the release leave receso at 1; step 5 clears it and
// gives the second click.
TEST_F(OverlayPause, ResumeActsFiveStepsAfterTheRelease) {
    pause_with_back_key();
    sounds_started();
    tap(*first<resume_hacer>());
    EXPECT_EQ(times(sounds_started(), "snd_click"), 1) << "the press clicks, the release waits";
    for (int k = 1; k < 5; ++k) {
        step();
        EXPECT_EQ(gl().receso, 1) << "still paused " << k << " steps after the release";
    }
    step();
    EXPECT_EQ(gl().receso, 0);
    EXPECT_EQ(times(sounds_started(), "snd_click"), 1);
    step(2);
    EXPECT_EQ(
        count("que_quieres_hacer") + count("restart_hacer") + count("resume_hacer") + count("exit_hacer"), 0);
    EXPECT_EQ(gl().algo, 0);
}

// The second touch lands at y 100, far from the button at 530, inside the five-step wait. Six
// steps go past the moment when resume would have acted, so a pause that still holds means it was
// called off.
TEST_F(OverlayPause, ResumeLetGoWithinTheFiveStepsStaysPaused) {
    pause_with_back_key();
    auto* r = first<resume_hacer>();
    tap(*r);
    press(r->x, 100);
    step(6);
    EXPECT_EQ(gl().receso, 1);
}

TEST_F(OverlayPause, RestartAndExitActAtOnce) {
    pause_with_back_key("room_juego2");
    tap(*first<restart_hacer>());
    EXPECT_EQ(g().scene_name(), "room_juego2");
    EXPECT_EQ(gl().receso, 0);
    // The restarted mission shows neither briefing nor dialog, which is why the back key just
    // below pauses at once.
    EXPECT_EQ(count("titulo_tuto") + count("que_quieres_hacer"), 0);

    back_key();
    step(60);
    tap(*first<exit_hacer>());
    EXPECT_EQ(g().scene_name(), "room_juegos");
    EXPECT_EQ(gl().juegogano, 0);
}

TEST_F(OverlayPause, SlidingOffAPauseButtonDoesNothing) {
    pause_with_back_key();
    for (const char* kind : {"restart_hacer", "exit_hacer"}) {
        SCOPED_TRACE(kind);
        eng::Instance* b = first(kind);
        press(b->x, b->y);
        // From restart at x 256 this slide reaches 656, over the resume button; from exit at 1024
        // it leaves the screen at 1424. Coming back before the release must not arm the button
        // again, nor may the one slid over act.
        move(b->x + 400, b->y);
        move(b->x, b->y);
        release(b->x, b->y);
        step();
        EXPECT_EQ(g().scene_name(), "room_juego1");
        // The scene's name alone would not reveal a restart, which reopens the same scene. The
        // dialog still being there does.
        EXPECT_EQ(count("que_quieres_hacer"), 1);
    }
}

TEST_F(OverlayPause, BackKeyClosesTheDialogWithoutAnAdvertisement) {
    // An advertisement is made available on purpose, so that the zero at the end shows that this
    // way out does not ask for one.
    platform.android = true;
    platform.ad_ready = true;
    make_game();
    pause_with_back_key();
    platform.calls.clear();
    back_key();
    step();
    EXPECT_EQ(gl().receso, 0);
    EXPECT_EQ(count("que_quieres_hacer"), 0);
    EXPECT_EQ(platform.count("ads_show"), 0);
}

TEST_F(OverlayPause, WithSoundOffTheDialogIsSilent) {
    play_mission();
    gl().sonido = 0;
    sounds_started();
    back_key();
    // Long enough for the slide and the typing, both of which would otherwise be heard.
    step(300);
    tap(*first<resume_hacer>());
    step(6);
    EXPECT_EQ(gl().receso, 0);
    EXPECT_TRUE(sounds_started().empty());
}

// ---------------------------------------------------------------- in-mission buttons

TEST_F(OverlayPause, MissionButtonsSitInTheTopRightCornerAndPauseWhilePlayRuns) {
    // Of this fixture's scenes, only room_juego3 places the mission buttons.
    play_mission("room_juego3");
    auto* r = first<boton_restart>();
    auto* m = first<boton_menu>();
    ASSERT_TRUE(r && m);
    EXPECT_GT(r->bbox().l, 1280 / 2);
    EXPECT_LT(r->bbox().b, 720 / 4);
    EXPECT_LE(m->bbox().r, 1280);

    sounds_started();
    press(r->x, r->y);
    // The pause comes with the press. The release only puts the button's picture back.
    EXPECT_EQ(gl().receso, 1);
    EXPECT_EQ(r->shown_frame(), 1);
    EXPECT_EQ(times(sounds_started(), "snd_click"), 1);
    release(r->x, r->y);
    EXPECT_EQ(r->shown_frame(), 0);
    EXPECT_EQ(count("que_quieres_hacer"), 1);
}

// Each round freezes play in a different way. The win and lose overlays are brought up by setting
// their flags directly, without playing the mission to its end.
TEST_F(OverlayPause, MissionButtonsDoNothingWhilePlayIsFrozen) {
    for (const std::string what : {"briefing", "win overlay", "lose overlay", "pause dialog"}) {
        SCOPED_TRACE(what);
        if (what == "briefing") {
            enter_mission_from_hub("room_juego3");
        } else {
            play_mission("room_juego3");
            if (what == "win overlay") gl().ganar = 1;
            if (what == "lose overlay") gl().perder = 1;
            if (what == "pause dialog") back_key();
            // Until they rest, the panel's own buttons pass over the corner.
            step(60);
        }
        // The pause dialog has already set receso, so the presses are checked against the value
        // before them and not against 0.
        const double receso = gl().receso;
        sounds_started();
        // A press is all it takes to pause; the release would end a briefing by itself.
        for (const char* kind : {"boton_restart", "boton_menu"}) press(first(kind)->x, first(kind)->y);
        EXPECT_EQ(gl().receso, receso);
        EXPECT_EQ(times(sounds_started(), "snd_click"), 0);
        EXPECT_EQ(first<boton_menu>()->shown_frame(), 0);
        // Ends the touch away from the buttons, so that the next round does not start with a
        // finger down.
        release(10, 360);
    }
}

TEST_F(OverlayPause, MenuButtonAsksWhetherToLeaveAndYesGoesToTheHub) {
    play_mission("room_juego3");
    tap(*first<boton_menu>());
    // A pause state of 2 brings the exit question, where 1 brings the pause dialog; the checks
    // below make sure that only the question came.
    EXPECT_EQ(gl().receso, 2);
    step(60);
    EXPECT_EQ(count("que_quieres_hacer"), 0);
    ASSERT_EQ(count("go_menu"), 1);
    // Laid out like the reset screen: NO on the left, YES on the right.
    EXPECT_DOUBLE_EQ(first<no>()->x, 380);
    EXPECT_DOUBLE_EQ(first<yes>()->x, 900);
    EXPECT_DOUBLE_EQ(first<yes>()->y, 530);
    step(100);
    EXPECT_EQ(first<go_menu>()->letra, 5) << "EXIT? has five letters";
    tap(*first<yes>());
    EXPECT_EQ(g().scene_name(), "room_juegos");
}

TEST_F(OverlayPause, NoOrTheBackKeyTakeTheExitQuestionAwayAndPlayGoesOn) {
    for (bool by_back_key : {false, true}) {
        SCOPED_TRACE(by_back_key ? "back key" : "no");
        play_mission("room_juego3");
        tap(*first<boton_menu>());
        step(60);
        if (by_back_key)
            back_key();
        else
            tap(*first<no>());
        step();
        EXPECT_EQ(gl().receso, 0);
        EXPECT_EQ(count("go_menu") + count("yes") + count("no"), 0);
        // The question is gone after one step; play is checked to be running again after one more.
        step();
        EXPECT_EQ(gl().algo, 0);
        EXPECT_EQ(g().scene_name(), "room_juego3");
    }
}

TEST_F(OverlayPause, RestartPanelTypesByLettersAndYesRestarts) {
    play_mission("room_juego2");
    // The state and the panel are set up by hand, with the panel starting above the screen as it
    // would to slide in.
    gl().receso = 1;
    g().create<restart>(640, -200);
    step(200);
    auto* p = first<restart>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->letra, 8);
    EXPECT_EQ(p->timer_left(0), -1);
    // A score in mission 2's slot, so that finding 0 there after YES proves that the restart
    // cleared it.
    gl().puntajej[2] = 3;
    // The pause dialog that a pause state of 1 brings as well would lie under YES; the game never
    // shows the two together.
    for (const char* kind : {"que_quieres_hacer", "restart_hacer", "resume_hacer", "exit_hacer"})
        for (eng::Instance* i : g().all(g().kinds().get(kind))) i->destroy();
    tap(*first<yes>());
    EXPECT_EQ(g().scene_name(), "room_juego2");
    EXPECT_EQ(gl().puntajej[2], 0);
    EXPECT_EQ(count("restart"), 0);
}

}  // namespace
