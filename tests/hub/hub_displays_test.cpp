// The hub's two displays: the info bar that types the missions won, and the champion panel.
#include "engine/utf8.h"
#include "hub/champion_message.h"
#include "hub/solido2.h"
#include "hub_fixture.h"

namespace {

using hubtest::HubGameTest;

TEST(HubInfoBarText, GrowsByTheFixedStepsOfEachLanguage) {
    struct Case {
        int letra;
        double idioma;
        double ganados;
        const char* text;
    };
    // The first number is a typing step, not a character count. In English, step 8 already gives
    // the nine characters of "MISSIONS " because the space comes with the S, and step 13 adds the
    // whole "12" at once. Step 40 lies past the end and must still give the full text, and a count
    // of zero is written as "0".
    const Case cases[] = {
        {0, 1, 12, ""},
        {8, 1, 12, "MISSIONS "},
        {12, 1, 12, "MISSIONS WON: "},
        {13, 1, 12, "MISSIONS WON: 12"},
        {14, 1, 12, "MISSIONS WON: 12 O"},
        {16, 1, 12, "MISSIONS WON: 12 OF 80"},
        {40, 1, 12, "MISSIONS WON: 12 OF 80"},
        {11, 0, 12, "MISIONES GANA"},
        {14, 0, 12, "MISIONES GANADAS: "},
        {15, 0, 12, "MISIONES GANADAS: 12"},
        {17, 0, 12, "MISIONES GANADAS: 12 DE "},
        {18, 0, 0, "MISIONES GANADAS: 0 DE 80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(won_count_text(c.letra, c.idioma, c.ganados, 80), c.text) << c.letra << " @" << c.idioma;
    // These are the steps at which the table's texts are complete. Spanish at 17 still ends in "DE
    // " and gains its total at 18, so the typing has to stop at a different step for each
    // language.
    EXPECT_EQ(won_count_last(1), 16);
    EXPECT_EQ(won_count_last(0), 18);
}

class HubInfoBar : public HubGameTest {};

TEST_F(HubInfoBar, TypesOnlyOnItsShelfAndStopsAtTheLastText) {
    for (const char* lang : {"en", "es"}) {
        SCOPED_TRACE(lang);
        // The globals take the device language in their constructor, which make_game() runs, so
        // the language has to be set before that call.
        platform.device_language = lang;
        make_game();
        boot();
        go("room_juegos");
        const double spanish = std::string(lang) == "es";
        step(2);
        EXPECT_EQ(bar()->letra, 0) << "still falling";
        EXPECT_EQ(bar()->escalar, spanish ? 0.9 : 1);
        step(hubtest::HubGameTest::kSettleSteps);
        EXPECT_EQ(bar()->letra, won_count_last(gl().idioma));
        EXPECT_EQ(bar_text(), spanish ? "MISIONES GANADAS: 0 DE 80" : "MISSIONS WON: 0 OF 80");
        // A timer reading of -1 means it is no longer armed. Without this check, a bar that kept
        // counting past its full text would look the same on screen.
        EXPECT_EQ(bar()->timer_left(0), -1) << "the last text stops the typing";
        const solido2* shelf = g().first<solido2>();
        EXPECT_LE(bar()->distance_to(*shelf), animacion_menu::kLandedDistance);
        EXPECT_GT(bar()->bbox().b, 0) << "on screen";
        go("room_menu");
    }
}

TEST_F(HubInfoBar, ABarThatNeverReachesItsShelfNeverTypes) {
    boot();
    go("room_juegos");
    // Typing depends on the bar's distance to this shelf. With the shelf gone, even a full
    // settling time must leave the step at 0 and the timer armed.
    g().first<solido2>()->destroy();
    step(hubtest::HubGameTest::kSettleSteps);
    EXPECT_EQ(bar()->letra, 0);
    EXPECT_GT(bar()->timer_left(0), 0) << "it keeps waiting to land";
}

class HubChampion : public HubGameTest {
protected:
    // The file after the eightieth win.
    void save_all_won() {
        // The 24 blocks carry 81 to 104, all above the 80 missions, and 104 is the 24 starting
        // numbers plus 80 wins. The zero positions do no harm here, because entering from the menu
        // drops the stack in fresh.
        bv::HubSave s;
        s.quecrear = 104;
        for (int k = 1; k <= bv::kHubBlocks; ++k) s.blocks.push_back({k, double(80 + k), 0, 0});
        save(s);
    }
};

TEST_F(HubChampion, TheSongFollowsTheMusicSwitchAloneAndTheMessageTypesOnceDown) {
    struct Case {
        double sonido, musica;
        bool song;
    };
    // The second case separates the two switches: with sound off and music on the song must still
    // start, so it cannot be treated as an ordinary sound effect.
    for (const Case c : {Case{1, 1, true}, Case{0, 1, true}, Case{1, 0, false}}) {
        SCOPED_TRACE("sound " + std::to_string(int(c.sonido)) + ", music " + std::to_string(int(c.musica)));
        make_game();
        save_all_won();
        boot();
        // The switches are set once start-up is over and before the hub is entered, so the panel
        // meets them when it is created.
        gl().sonido = c.sonido;
        gl().musica = c.musica;
        sounds();
        go("room_juegos");
        step();
        ganotodo* panel = g().first<ganotodo>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(heard(sounds(), "snd_champion"), c.song);
        EXPECT_EQ(panel->xscale, 1.3);
        EXPECT_EQ(panel->depth, -100);
        // These 36 steps and the 4 below make up the 40 of the descent. Stopping just short of the
        // end catches the panel while it is still above the typing line.
        step(36);
        EXPECT_LT(panel->y, 300);
        EXPECT_EQ(panel->typewriter_out, "") << "nothing typed above the typing line";
        step(4);
        EXPECT_EQ(panel->y, ganotodo::kRestY) << "at rest 40 steps after it was created";
        step(400);
        EXPECT_EQ(panel->typewriter_out, panel->text_to_write);
        EXPECT_EQ(g().count<ganotodo>(), 1);
        go("room_menu");
        EXPECT_FALSE(g().sounds().playing("snd_champion")) << "the song ends with the hub";
    }
}

TEST_F(HubChampion, TheMessageCreditsTheSongFromTheShippedSettings) {
    const bv::ShippedSettings shipped = bv::read_shipped_settings(bv::shipped_settings_path(g().assets()));
    ASSERT_FALSE(shipped.song_performer.empty());
    ASSERT_FALSE(shipped.song_tribute_to.empty());
    // Fixed names pin down the wording and the CR LF line breaks for each language, whatever the
    // shipped settings contain. The panel itself is then compared with the text built from the
    // real settings.
    EXPECT_EQ(champion_message(1, "ANA", "LOS TRES"), "CHAMPION!\r\nYOU WON ALL MISSIONS!\r\nSONG BY ANA, TRIBUTE TO LOS TRES");
    EXPECT_EQ(champion_message(0, "ANA", "LOS TRES"),
              "¡CAMPEÓN!\r\n¡GANASTE TODAS LAS MISIONES!\r\nMÚSICA DE ANA, TRIBUTO A LOS TRES.");

    platform.device_language = "es";
    make_game();
    save_all_won();
    boot();
    go("room_juegos");
    step();
    const ganotodo* panel = g().first<ganotodo>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text_to_write, champion_message(0, shipped.song_performer, shipped.song_tribute_to));
    // Every character takes one firing of one or two steps, CR and LF included.
    step(40 + 2 * int(eng::utf8_length(panel->text_to_write)));
    // The wait before this is measured in characters, not bytes: "¡CAMPEÓN!" has 9 characters but
    // takes 11 bytes in UTF-8. At two steps each, it needs at most 18 steps.
    EXPECT_EQ(panel->typewriter_out, panel->text_to_write);
}

TEST_F(HubChampion, TheBackKeyStillLeavesTheHubUnderThePanel) {
    save_all_won();
    boot();
    go("room_juegos");
    // The panel comes to rest after 40 steps, so at 60 it is down and already typing when the back
    // key arrives.
    step(60);
    ASSERT_TRUE(g().exists<ganotodo>());
    key(eng::InputEvent::Type::key_back);
    EXPECT_EQ(g().scene_name(), "room_menu");
}

}  // namespace
