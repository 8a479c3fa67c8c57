// The win and lose overlays and their buttons.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio.h"
#include "overlay_fixture.h"
#include "overlays/lose_overlay.h"
#include "overlays/pause_dialog.h"
#include "overlays/win_overlay.h"

namespace {

// Drives a mission to its outcome through two global flags and checks what the overlays show,
// sound and record. Raising a flag has no effect until a step runs, so the helpers step once and
// the overlay is there when they return. The tests then go on by steps and touches, and read the
// globals, the scene name, the started sounds and the platform's recorded calls. Reading the
// started sounds also takes them, so a bare sounds_started() call discards whatever sounded before
// the part under test.
class OverlayWinLose : public overlaytest::OverlayGameTest {
protected:
    void win_mission() {
        gl().ganar = 1;
        step();
    }
    void lose_mission() {
        gl().perder = 1;
        step();
    }
};

TEST_F(OverlayWinLose, WinSlidesInTypesItsPraiseAndBringsTheGamesButton) {
    play_mission("room_juego2");
    sounds_started();
    win_mission();
    auto* w = first<win>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(times(sounds_started(), "snd_win"), 1);
    int typed_above_line = 0;
    for (int k = 0; k < 60; ++k) {
        // Looked at before each step, so the rounds cover the slide from its beginning; letters
        // may appear only once y has passed 300, shortly before the rest position of 330.
        if (w->y <= 300 && !w->typewriter_out.empty()) ++typed_above_line;
        step();
    }
    EXPECT_EQ(typed_above_line, 0);
    EXPECT_DOUBLE_EQ(w->y, 330);
    ASSERT_EQ(count("games"), 1);
    EXPECT_DOUBLE_EQ(first<games>()->x, 640);
    EXPECT_DOUBLE_EQ(first<games>()->y, 530);
    EXPECT_EQ(count("tryagain"), 0);
    step(400);
    EXPECT_EQ(w->typewriter_out, w->text_to_write);
    EXPECT_GT(times(sounds_started(), "snd_write"), 0);
    EXPECT_EQ(w->timer_left(0), -1);
}

TEST_F(OverlayWinLose, GamesButtonHandsTheWinToTheHubAtOnceEvenWhileSliding) {
    play_mission("room_juego2");
    win_mission();
    step(5);
    sounds_started();
    tap(*first<games>());
    EXPECT_EQ(times(sounds_started(), "snd_click"), 2);
    // A win stores the mission's number, 2 for room_juego2; the loss test below expects 0 in the
    // same place.
    EXPECT_EQ(gl().juegogano, 2);
    EXPECT_EQ(g().scene_name(), "room_juegos");
}

TEST_F(OverlayWinLose, LoseBringsTryAgainAndGamesAndAfterALossGamesRecordsNothing) {
    play_mission("room_juego2");
    sounds_started();
    lose_mission();
    EXPECT_EQ(times(sounds_started(), "snd_perder"), 1);
    step(60);
    ASSERT_EQ(count("tryagain"), 1);
    ASSERT_EQ(count("games"), 1);
    // The pair stands 260 to either side of 640, where the games button is when alone after a win.
    EXPECT_DOUBLE_EQ(first<tryagain>()->x, 380);
    EXPECT_DOUBLE_EQ(first<tryagain>()->y, 530);
    EXPECT_DOUBLE_EQ(first<games>()->x, 900);
    EXPECT_DOUBLE_EQ(first<games>()->y, 530);
    tap(*first<games>());
    EXPECT_EQ(gl().juegogano, 0);
    EXPECT_EQ(g().scene_name(), "room_juegos");
}

TEST_F(OverlayWinLose, TryAgainRestartsTheMissionWithNoBriefingAndNoOverlay) {
    play_mission("room_juego2");
    // A score is put in beforehand so that its reset to 0 can be seen.
    gl().puntajej[2] = 4;
    lose_mission();
    step(3);
    tap(*first<tryagain>());
    step(2);
    EXPECT_EQ(g().scene_name(), "room_juego2");
    EXPECT_EQ(gl().perder, 0);
    EXPECT_EQ(gl().puntajej[2], 0);
    // Counts cannot be negative, so a sum of 0 means that none of these kinds is present.
    EXPECT_EQ(count("lose") + count("tryagain") + count("games") + count("titulo_tuto"), 0);
    EXPECT_EQ(gl().algo, 0);
}

TEST_F(OverlayWinLose, AMissionThatSoundedItsOwnLossIsNotDoubled) {
    play_mission();
    // The mission's own sound is taken from the list before the loss, so only a second start would
    // be counted.
    g().sounds().play("snd_perder");
    sounds_started();
    lose_mission();
    EXPECT_EQ(times(sounds_started(), "snd_perder"), 0);
}

TEST_F(OverlayWinLose, BothFlagsBringBothOverlaysAndOneGamesButtonThatRecordsTheWin) {
    play_mission("room_juego2");
    // Both flags go up before a single step; win_mission and lose_mission would each run one, and
    // the outcomes would arrive apart.
    gl().perder = 1;
    gl().ganar = 1;
    step();
    step(60);
    EXPECT_EQ(count("lose"), 1);
    EXPECT_EQ(count("win"), 1);
    EXPECT_EQ(count("tryagain"), 1);
    ASSERT_EQ(count("games"), 1);
    EXPECT_DOUBLE_EQ(first<games>()->y, 530) << "carried by two overlays, it must not run past its place";
    tap(*first<games>());
    EXPECT_EQ(gl().juegogano, 2);
}

TEST_F(OverlayWinLose, AnOutcomeRaisedUnderThePauseDialogWaitsForIt) {
    for (const char* flag : {"ganar", "perder"}) {
        SCOPED_TRACE(flag);
        play_mission();
        back_key();
        step();
        ASSERT_EQ(count("que_quieres_hacer"), 1);
        gl().set(flag, 1.0);
        step(10);
        EXPECT_EQ(count("win") + count("lose"), 0);
        back_key();
        step(2);
        EXPECT_EQ(count("que_quieres_hacer"), 0);
        // The std::string makes this compare text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(count(flag == std::string("ganar") ? "win" : "lose"), 1);
    }
}

TEST_F(OverlayWinLose, SlidingOffAButtonBeforeTheReleaseDoesNothing) {
    play_mission("room_juego2");
    lose_mission();
    step(60);
    // The second round can use the same overlay only because the first left the scene as it was.
    for (const char* kind : {"tryagain", "games"}) {
        SCOPED_TRACE(kind);
        eng::Instance* b = first(kind);
        press(b->x, b->y);
        EXPECT_LT(b->xscale, 1);
        move(b->x, 100);
        EXPECT_DOUBLE_EQ(b->xscale, 1);
        move(b->x, b->y);
        release(b->x, b->y);
        step();
        EXPECT_EQ(g().scene_name(), "room_juego2");
        EXPECT_EQ(count("lose"), 1);
    }
}

TEST_F(OverlayWinLose, WithSoundOffNothingSoundsButTheAdvertisementStillShowsOnAndroid) {
    platform.android = true;
    platform.ad_ready = true;
    make_game();
    play_mission("room_juego2");
    gl().sonido = 0;
    sounds_started();
    platform.calls.clear();
    win_mission();
    // win_mission has already run one step, so 1 + 29 steps pass without the advertisement and the
    // 31st shows it.
    step(29);
    EXPECT_EQ(platform.count("ads_show"), 0);
    step(1);
    EXPECT_EQ(platform.count("ads_show"), 1);
    // Long enough for the whole phrase to be typed, so the typing falls under the silence check
    // too.
    step(400);
    tap(*first<games>());
    EXPECT_TRUE(sounds_started().empty());
}

TEST_F(OverlayWinLose, NoAdvertisementOffAndroidOrWhenNoneIsReady) {
    platform.ad_ready = true;
    play_mission();
    lose_mission();
    step(60);
    EXPECT_EQ(platform.count("ads_show"), 0);

    platform.android = true;
    platform.ad_ready = false;
    make_game();
    play_mission();
    lose_mission();
    step(60);
    EXPECT_EQ(platform.count("ads_show"), 0);
}

// The phrase is the nearest whole number to a uniform draw: the two end phrases come up half as
// often as the others, and no index falls outside its table.
TEST_F(OverlayWinLose, PhrasesAreDrawnWithHalfWeightAtBothEnds) {
    struct Case {
        const char* kind;
        const char* language;
        int last;
    };
    const Case cases[] = {{"win", "es", 14}, {"win", "en", 9}, {"lose", "es", 15}, {"lose", "en", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.language);
        platform.device_language = c.language;
        make_game(11);
        play_mission();
        std::map<int, int> seen;
        // An inner index takes 1/last of the draws, so 400 are expected for each and 200 for each
        // end; with last 14 that is 5600 draws.
        const int draws = 400 * c.last;
        for (int k = 0; k < draws; ++k) {
            eng::Instance* o = g().create(g().kinds().get(c.kind), 640, -200);
            seen[c.kind == std::string("win") ? static_cast<win*>(o)->frase : static_cast<lose*>(o)->frase]++;
            o->destroy();
        }
        // The map is sorted, so the lowest key, the highest key and the size together prove that
        // every index came up and none lies outside.
        ASSERT_EQ(seen.begin()->first, 0);
        ASSERT_EQ(seen.rbegin()->first, c.last);
        ASSERT_EQ(int(seen.size()), c.last + 1);
        const double inner = double(draws) / c.last;  // expected count of an inner index
        for (const auto& [index, n] : seen) {
            const double expected = index == 0 || index == c.last ? inner / 2 : inner;
            EXPECT_NEAR(n, expected, expected * 0.25) << "index " << index;
        }
    }
}

}  // namespace
