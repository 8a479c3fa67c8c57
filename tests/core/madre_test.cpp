// The master controller: start-up, the overlays it brings down, the freeze, the scene rules and the
// back key, driven through a real game with scenes named like the game's.
#include "core/madre.h"

#include <algorithm>

#include "core_fixture.h"
#include "engine/audio/audio.h"
#include "engine/physics.h"
#include "engine/scene.h"

using namespace coretest;

namespace {

// Plays the master controller through whole scene changes: tests boot a game, move it with go,
// step or back_key, and read back globals, instance counts, background speeds, sounds and platform
// calls. The globals are the shared state: a test writes flags such as ganar, perder, tuto or
// receso, and the controller turns them into overlays and the freeze sum algo on its next step. A
// scene start clears the outcome and pause flags, so a test that needs them set writes them after
// entering the scene.
class MadreTest : public CoreGameTest {};

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST_F(MadreTest, StartUpReadsTheSettingsGivesStartValuesAndMovesToTheNextScene) {
    // Written before boot, because start-up reads it. Without a file the music setting comes out
    // as 1, so a 0 shows that the file was used.
    data.write("bv.ini", "[bv]\nsnd=0\nmsc=0\n");
    // Leftovers that start-up has to overwrite: 12 and 3 go back to 0 and the file name to its
    // usual one, while politica, set below, must survive.
    gl().ganados = 12;
    gl().puntajej[7] = 3;
    gl().inicontrolador = "other.ini";
    gl().politica = 1;  // decided by the policy scenes before the controller exists
    boot();
    EXPECT_EQ(g().scene_name(), "room_menu");
    ASSERT_EQ(count("madre"), 1) << "the controller lives on into the next scene";
    EXPECT_EQ(gl().sonido, 0);
    EXPECT_EQ(gl().musica, 0);
    EXPECT_EQ(gl().ganados, 0);
    EXPECT_EQ(gl().puntajej[7], 0);
    EXPECT_EQ(gl().totales, 80);
    EXPECT_EQ(gl().velocidadmenu, 20);
    EXPECT_EQ(gl().velocidadbotones, 40);
    EXPECT_EQ(gl().posy_win, -200);
    EXPECT_EQ(gl().inicontrolador, "desafios15.ini");
    EXPECT_EQ(gl().politica, 1);
    EXPECT_EQ(gl().vengode, 0) << "the start-up scene was left last";
    EXPECT_TRUE(platform.calls.empty()) << "the desktop never calls the advertising service";
}

TEST_F(MadreTest, GlobalsAreReachableByTheirGameNames) {
    auto v = gl().get("puntajej80");
    ASSERT_TRUE(v);
    EXPECT_TRUE(gl().set("puntajej80", 7.5));
    EXPECT_EQ(gl().puntajej[80], 7.5);
    EXPECT_TRUE(gl().set("bloque24", 99.0));
    EXPECT_EQ(gl().bloque[24], 99);
    EXPECT_EQ(std::get<std::string>(*gl().get("inicontrolador")), "desafios15.ini");
    for (const char* name : {"sonido",         "musica",    "idioma",   "vengode",       "abroeljuego",
                             "juegogano",      "ganar",     "perder",   "tuto",          "receso",
                             "algo",           "ganados",   "totales",  "velocidadmenu", "velocidadbotones",
                             "puntajeparcial", "puntajej1", "posx_win", "posy_win",      "posx_lose",
                             "posy_lose",      "quecrear",  "bloque1",  "politica"})
        EXPECT_TRUE(gl().get(name)) << name;
    // The numbered names run from 1 to 80, so the names just past either end are refused instead
    // of reaching a neighbouring slot.
    EXPECT_FALSE(gl().get("puntajej0"));
    EXPECT_FALSE(gl().get("puntajej81"));
}

TEST_F(MadreTest, TextLanguageFollowsTheDeviceLanguage) {
    // The third pair covers a language without texts of its own: fr gets 1, the same as en.
    for (auto [device, expected] : {std::pair{"es", 0.0}, {"en", 1.0}, {"fr", 1.0}}) {
        platform.device_language = device;
        make_game();
        EXPECT_EQ(gl().idioma, expected) << device << ", before the controller exists";
        boot();
        gl().idioma = 1 - expected;  // the controller's step puts it back
        g().step();
        EXPECT_EQ(gl().idioma, expected) << device;
        EXPECT_EQ(g().first<madre>()->idioma, device);
    }
}

TEST_F(MadreTest, OnAndroidTheAdvertisingServiceIsInitialisedOnceAndLoadedAtMissionStarts) {
    platform.android = true;
    boot();
    EXPECT_EQ(platform.count("ads_init"), 1);
    EXPECT_EQ(platform.count("ads_load"), 0) << "the menu is not a mission";
    enter_mission_from_hub();
    EXPECT_EQ(platform.count("ads_load"), 1);
    // Set after the first load, so at the restart, itself a mission start, readiness is what holds
    // the second load back.
    platform.ad_ready = true;
    g().restart_scene();
    step(2);
    EXPECT_EQ(platform.count("ads_load"), 1) << "a ready advertisement is not loaded again";
    for (const char* front : {"room_juegos", "room_menu", "room_reset", "room_rate"}) go(front);
    EXPECT_EQ(platform.count("ads_load"), 1);
}

TEST_F(MadreTest, ASecondControllerRemovesItself) {
    boot();
    go("room_vars");
    EXPECT_EQ(count("madre"), 1);
    go("room_juego1");
    back_key();
    EXPECT_EQ(gl().receso, 1) << "one controller, one toggle";
}

TEST_F(MadreTest, EntryFromTheHubOpensTheBriefingARestartDoesNot) {
    boot();
    enter_mission_from_hub();
    EXPECT_EQ(gl().tuto, 1);
    ASSERT_EQ(count("titulo_tuto"), 1);
    EXPECT_EQ(first("titulo_tuto")->x, 640);
    EXPECT_EQ(first("titulo_tuto")->y, -440);
    EXPECT_EQ(gl().algo, 1);
    EXPECT_TRUE(g().physics().paused);

    g().restart_scene();
    step(2);
    EXPECT_EQ(gl().tuto, 0);
    EXPECT_EQ(count("titulo_tuto"), 0);
    EXPECT_EQ(gl().algo, 0);
    EXPECT_FALSE(g().physics().paused);

    go("room_juego2");  // from one mission straight to another: no briefing either
    EXPECT_EQ(gl().tuto, 0);
    // Passing through the hub is what brings the briefing: the same room_juego2, entered from
    // room_juego1 just above, left tuto at 0.
    go("room_juegos");
    go("room_juego2");
    EXPECT_EQ(gl().tuto, 1);
}

TEST_F(MadreTest, TheBriefingNeverComesDownInTheFrontScenes) {
    boot();
    for (const char* front : {"room_menu", "room_juegos"}) {
        go(front);
        // The flag is forced by hand, so it is the kind of scene that must keep the overlay away,
        // not a missing request.
        gl().tuto = 1;
        step(2);
        EXPECT_EQ(count("titulo_tuto"), 0) << front;
    }
}

TEST_F(MadreTest, SceneStartClearsTheMissionStateAndSetsTheHubEntry) {
    boot();
    struct Case {
        const char* scene;
        double abroeljuego_before, abroeljuego_after;
    };
    // The menu sets abroeljuego to 1, the hub keeps what it finds (0 stays 0, 1 stays 1), and a
    // mission or room_reset clears it.
    for (const Case& c : {Case{"room_juego1", 1, 0}, Case{"room_juegos", 0, 0}, Case{"room_menu", 0, 1},
                          Case{"room_juegos", 1, 1}, Case{"room_reset", 1, 0}}) {
        gl().abroeljuego = c.abroeljuego_before;
        gl().ganar = gl().perder = 1;
        gl().receso = 2;
        gl().puntajeparcial = 4;
        // Marks the first and last of the 80 scores, so that clearing which stops short at either
        // end shows. Left alone, the six values would add up to 1+1+2+4+9-3 = 14.
        gl().puntajej[1] = 9;
        gl().puntajej[80] = -3;
        g().goto_scene(c.scene);
        g().step();
        EXPECT_EQ(gl().abroeljuego, c.abroeljuego_after) << c.scene;
        EXPECT_EQ(gl().ganar + gl().perder + gl().receso + gl().puntajeparcial + gl().puntajej[1] +
                      gl().puntajej[80],
                  0)
            << c.scene;
    }
}

TEST_F(MadreTest, SceneEndRecordsWhereThePlayerCameFrom) {
    boot();
    // The number belongs to the scene just left, not the one entered: leaving the menu gives 1,
    // the hub 2 and a mission 3. The last row gives 1 again because it leaves room_menu.
    for (auto [scene, kind] :
         {std::pair{"room_juegos", 1.0}, {"room_juego1", 2.0}, {"room_menu", 3.0}, {"room_rate", 1.0}}) {
        go(scene);
        EXPECT_EQ(gl().vengode, kind) << "entering " << scene;
    }
}

TEST_F(MadreTest, BothFlagsBringDownBothOverlaysTheLoseOneFirst) {
    boot();
    go("room_juego1");
    gl().ganar = gl().perder = 1;
    g().step();
    ASSERT_EQ(count("lose"), 1);
    ASSERT_EQ(count("win"), 1);
    // Ids serve as the order of creation: the lower one was made first.
    EXPECT_LT(first("lose")->id(), first("win")->id());
    EXPECT_EQ(first("win")->x, 640);
    EXPECT_EQ(first("win")->y, -200);
    EXPECT_EQ(gl().algo, 2);
    step(3);
    EXPECT_EQ(count("lose") + count("win"), 2) << "each only while none exists";
}

TEST_F(MadreTest, AnOutcomeWaitsWhileThePauseDialogIsUp) {
    boot();
    go("room_juego1");
    gl().receso = 1;
    g().step();
    ASSERT_EQ(count("que_quieres_hacer"), 1);
    EXPECT_EQ(first("que_quieres_hacer")->y, -200);
    gl().perder = 1;
    step(3);
    EXPECT_EQ(count("lose"), 0);
    first("que_quieres_hacer")->destroy();
    gl().receso = 0;
    g().step();
    EXPECT_EQ(count("lose"), 1);
    EXPECT_EQ(count("que_quieres_hacer"), 0) << "no pause dialog over an outcome";
}

TEST_F(MadreTest, FreezeSumAndPhysicsPauseFollowTheFlags) {
    boot();
    go("room_juego1");
    struct Case {
        double ganar, perder, tuto, receso;
        bool paused;
    };
    // receso counts with its value, so pause state 2 alone gives a sum of 2, as does a loss under
    // pause, 0+1+0+1. The one row with receso 1 also has perder set, which keeps the pause dialog
    // away.
    for (const Case& c : {Case{0, 0, 0, 0, false}, Case{0, 0, 0, 2, true}, Case{1, 0, 0, 0, true},
                          Case{0, 1, 0, 1, true}, Case{0, 0, 1, 0, true}}) {
        gl().ganar = c.ganar, gl().perder = c.perder, gl().tuto = c.tuto, gl().receso = c.receso;
        gl().algo = 4;  // a mission may write it; it holds only until the controller's next step
        g().step();
        EXPECT_EQ(gl().algo, c.ganar + c.perder + c.tuto + c.receso);
        EXPECT_EQ(g().physics().paused, c.paused);
    }
    EXPECT_EQ(count("que_quieres_hacer"), 0) << "pause state 2 brings up no dialog";
}

TEST_F(MadreTest, BackgroundsStandStillWhileFrozenAndResumeAtTheirSpeeds) {
    // Two slots get different speeds on different axes, so the check after the pause can tell a
    // restored speed from a default one.
    g().scenes().add({"room_juego3", "", [](eng::Game& game) {
                          game.backgrounds[0].hspeed = -3;
                          game.backgrounds[3].vspeed = 1.5;
                      }});
    boot();
    go("room_juego3");
    EXPECT_EQ(g().backgrounds[0].hspeed, -3);
    gl().receso = 2;
    g().step();
    EXPECT_EQ(g().backgrounds[0].hspeed, 0);
    EXPECT_EQ(g().backgrounds[3].vspeed, 0);
    const double frozen_x = g().backgrounds[0].x;
    step(5);
    EXPECT_EQ(g().backgrounds[0].x, frozen_x);
    gl().receso = 0;
    g().step();
    EXPECT_EQ(g().backgrounds[0].hspeed, -3);
    EXPECT_EQ(g().backgrounds[3].vspeed, 1.5);
}

TEST_F(MadreTest, LongMissionSoundsStopWhenPlayFreezesAndAtSceneStart) {
    boot();
    go("room_juego1");
    eng::SoundBank& s = g().sounds();
    for (const char* name : {"snd_motorauto1", "snd_motorauto2"}) s.play(name, true);
    for (const char* name : {"snd_truenoj12", "snd_automepaso"}) s.play(name);
    gl().perder = 1;
    g().step();
    for (const char* name : {"snd_motorauto1", "snd_motorauto2", "snd_truenoj12", "snd_automepaso"})
        EXPECT_FALSE(s.playing(name)) << name;

    gl().perder = 0;  // so that only the scene start can stop them
    s.play("snd_motorauto1", true);
    s.play("snd_champion");
    // Raised to 1 so that the 0.7 read below has to come from the scene start, which sets this
    // volume anew.
    s.set_volume("snd_write", 1);
    g().restart_scene();
    g().step();
    EXPECT_FALSE(s.playing("snd_motorauto1"));
    EXPECT_FALSE(s.playing("snd_champion"));
    EXPECT_DOUBLE_EQ(s.volume("snd_write"), 0.7);
}

TEST_F(MadreTest, ChampionPanelComesDownInTheHubOnceEveryMissionIsWon) {
    boot();
    go("room_juego1");
    // Equal to totales, so every mission counts as won. The value outlasts the scene change, and
    // the panel appears on reaching the hub.
    gl().ganados = 80;
    g().step();
    EXPECT_EQ(count("ganotodo"), 0) << "only in the hub";
    go("room_juegos");
    ASSERT_EQ(count("ganotodo"), 1);
    EXPECT_EQ(first("ganotodo")->y, -320);
}

TEST_F(MadreTest, SettingsAreWrittenEveryTimeTheMenuIsLeftAndOnlyThen) {
    boot();
    for (auto [target, sonido] : {std::pair{"room_juegos", 0.0}, {"room_reset", 1.0}, {"room_rate", 0.0}}) {
        go("room_menu");
        // Removed before each exit, so the text read afterwards must come from this one; sonido
        // alternates 0, 1, 0 and has to show up as snd.
        fs::remove(data.file("bv.ini"));
        gl().sonido = sonido;
        go(target);
        EXPECT_EQ(data.read("bv.ini"), "[bv]\nmsc=1\nsnd=" + std::to_string(int(sonido)) + "\n") << target;
    }
    fs::remove(data.file("bv.ini"));
    // The loop ended in room_rate, so neither this move nor the next one leaves the menu.
    go("room_juego1");
    go("room_juegos");
    EXPECT_FALSE(fs::exists(data.file("bv.ini"))) << "only the menu writes the settings";
}

TEST_F(MadreTest, AnUnwritableDataFolderLeavesTheGamePlaying) {
    data.write("blocker", "a file where the folder should be");
    // A folder cannot be created below a plain file, whatever rights the user has, so this fails
    // for root too.
    gl().storage.set_dir(data.file("blocker") + "/inside");
    boot();
    gl().sonido = 0;
    // Leaving the menu is the moment the settings are saved, so this move runs into the unwritable
    // folder.
    go("room_juegos");
    EXPECT_EQ(g().scene_name(), "room_juegos");
    EXPECT_EQ(gl().sonido, 0);
}

// ---------------------------------------------------------------- the back key

TEST_F(MadreTest, BackKeyClosesTheBriefingFirstThenTogglesThePause) {
    boot();
    enter_mission_from_hub();
    ASSERT_EQ(gl().tuto, 1);
    back_key();
    EXPECT_EQ(gl().tuto, 0);
    EXPECT_EQ(gl().receso, 0) << "the press that closes the briefing does not pause";
    back_key();
    EXPECT_EQ(gl().receso, 1);
    g().step();
    EXPECT_EQ(count("que_quieres_hacer"), 1);
    back_key();
    EXPECT_EQ(gl().receso, 0);
    gl().receso = 2;  // the in-mission menu button's state also goes back to 0
    back_key();
    EXPECT_EQ(gl().receso, 0);
}

TEST_F(MadreTest, BackKeyWithAFingerDownClicksButDoesNotToggle) {
    platform.android = true;
    boot();
    go("room_juego1");
    platform.ad_ready = true;
    // Called to empty the list of started sounds, so that a click found below belongs to this key
    // press.
    sounds_started();
    // No release follows, so the finger is still down when the key arrives. That holds back only
    // the toggle: the click and the ready advertisement still come.
    g().push_input({eng::InputEvent::Type::press, 300, 300});
    back_key();
    EXPECT_EQ(gl().receso, 0);
    EXPECT_TRUE(contains(sounds_started(), "snd_click"));
    EXPECT_EQ(platform.count("ads_show"), 1);
}

TEST_F(MadreTest, BackKeyOverAnOutcomeTogglesThePauseButBringsNoDialog) {
    boot();
    go("room_juego1");
    gl().ganar = 1;
    g().step();
    back_key();
    EXPECT_EQ(gl().receso, 1);
    g().step();
    EXPECT_EQ(count("que_quieres_hacer"), 0);
    // ganar 1 and receso 1 add up to 2; the second press takes away only the pause, and the
    // outcome's 1 keeps play frozen.
    EXPECT_EQ(gl().algo, 2);
    back_key();
    EXPECT_EQ(gl().algo, 1) << "frozen either way";
}

TEST_F(MadreTest, BackKeyInTheHubHoldsWhileABurstIsPending) {
    boot();
    go("room_juegos");
    gl().juegogano = 5;
    sounds_started();
    back_key();
    // One more step gives a scene change, had the key asked for one, time to happen before the
    // name is read.
    g().step();
    EXPECT_EQ(g().scene_name(), "room_juegos");
    EXPECT_TRUE(contains(sounds_started(), "snd_click"));
    gl().juegogano = 0;
    back_key();
    EXPECT_EQ(g().scene_name(), "room_menu");
    EXPECT_EQ(gl().receso, 0) << "the hub is not a mission";
}

TEST_F(MadreTest, BackKeyInTheMenuMinimisesOnAPhoneAndClicksOnlyWithSoundOn) {
    boot();
    back_key();
    EXPECT_EQ(platform.count("minimize"), 0) << "Escape on a desktop does not hide the window";
    // Switched after boot without a new game, so the key has to go by the platform as it is now,
    // not as it was at start-up.
    platform.android = true;
    sounds_started();
    back_key();
    EXPECT_EQ(platform.count("minimize"), 1);
    EXPECT_EQ(g().scene_name(), "room_menu");
    EXPECT_TRUE(contains(sounds_started(), "snd_click"));
    gl().sonido = 0;
    back_key();
    EXPECT_FALSE(contains(sounds_started(), "snd_click"));
}

TEST_F(MadreTest, BackKeyShowsAReadyAdvertisementOnlyInUnpausedPlayOnAndroid) {
    platform.android = true;
    boot();
    platform.ad_ready = true;
    back_key();  // the menu
    EXPECT_EQ(platform.count("ads_show"), 0);
    go("room_juego1");
    back_key();
    EXPECT_EQ(platform.count("ads_show"), 1);
    EXPECT_EQ(gl().receso, 1) << "and the pause dialog is asked for as well";
    // Made ready again, so that a missing advertisement cannot be why the count stays at 1.
    platform.ad_ready = true;
    // The key looks at the freeze sum, and receso enters that sum only when the controller steps.
    g().step();
    back_key();  // paused now: the freeze sum is not 0
    EXPECT_EQ(platform.count("ads_show"), 1);

    platform.android = false;
    platform.ad_ready = true;
    gl().receso = 0;
    // Brings the sum back to 0; with play running and an advertisement ready, the platform is the
    // one reason left to show none.
    g().step();
    back_key();
    EXPECT_EQ(platform.count("ads_show"), 1) << "never outside Android";
}
