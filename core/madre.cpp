#include "core/madre.h"

#include "core/globals.h"
#include "core/saved_files.h"
#include "core/scene_groups.h"
#include "core/shipped_settings.h"
#include "core/sound.h"
#include "engine/game.h"

namespace {

// Long mission sounds that must not go on over a frozen mission: the two motors loop, the thunder
// and the passing car are long one-shots.
constexpr const char* kLongMissionSounds[] = {"snd_motorauto1", "snd_motorauto2", "snd_truenoj12",
                                              "snd_automepaso"};
// A new scene stops the looping ones and the thunder; the passing car is left to end by itself.
constexpr const char* kSoundsStoppedAtSceneStart[] = {"snd_motorauto1", "snd_motorauto2", "snd_truenoj12"};

// The overlays belong to layers above this one, so they are found by name. A kind that is not
// registered yet is simply not brought down.
void create_unless_present(eng::Game& g, std::string_view kind_name, double x, double y) {
    const eng::Kind* kind = g.kinds().find(kind_name);
    if (kind && !g.exists(*kind)) g.create(*kind, x, y);
}

bool present(eng::Game& g, std::string_view kind_name) {
    const eng::Kind* kind = g.kinds().find(kind_name);
    return kind && g.exists(*kind);
}

void stop_if_playing(eng::Game& g, const char* sound) {
    if (g.sounds().playing(sound)) g.sounds().stop(sound);
}

double kind_of_scene_left(const std::string& scene) {
    if (scene == bv::kRoomVars) return 0;
    if (scene == bv::kRoomMenu) return 1;
    if (scene == bv::kRoomHub) return 2;
    return 3;
}

}  // namespace

void madre::create() {
    // A second controller would answer every back key twice and undo its own pause toggle.
    if (game().count(kind()) > 1) {
        destroy();
        return;
    }
    persistent = true;
    Globals& gl = G(*this);
    const bv::Settings settings = bv::read_settings(gl.storage);
    gl.sonido = settings.snd;
    gl.musica = settings.msc;
    gl.set_startup_values();
    idioma = game().platform().language();
    if (game().platform().is_android()) {
        const bv::ShippedSettings shipped =
            bv::read_shipped_settings(bv::shipped_settings_path(game().assets()));
        game().platform().ads_init(shipped.ad_unit, shipped.ad_test_device);
    }
    game().goto_next_scene();
}

void madre::step() {
    eng::Game& g = game();
    Globals& gl = G(g);
    bring_down_overlays();
    g.physics().paused = gl.perder == 1 || gl.ganar == 1 || gl.tuto == 1 || gl.receso > 0;
    gl.algo = gl.freeze_sum();
    gl.idioma = idioma == "es" ? 0 : 1;
    hold_or_restore_backgrounds();
    if (gl.algo != 0)
        for (const char* s : kLongMissionSounds) stop_if_playing(g, s);
}

void madre::bring_down_overlays() {
    eng::Game& g = game();
    const Globals& gl = G(g);
    const std::string& scene = g.scene_name();
    if (gl.ganados == gl.totales && scene == bv::kRoomHub) create_unless_present(g, "ganotodo", 640, -320);
    // Separate tests: a mission that raises both flags gets both overlays, the lose one first. A
    // pause dialog that is up makes either wait until it has gone.
    const bool pause_dialog_up = present(g, "que_quieres_hacer");
    if (gl.perder == 1 && !pause_dialog_up) create_unless_present(g, "lose", gl.posx_lose, gl.posy_lose);
    if (gl.ganar == 1 && !pause_dialog_up) create_unless_present(g, "win", gl.posx_win, gl.posy_win);
    if (gl.tuto == 1 && !bv::is_front_scene(scene)) create_unless_present(g, "titulo_tuto", 640, -440);
    // A pause state of 2 (the in-mission menu button) freezes play but brings up no dialog here.
    if (gl.ganar == 0 && gl.perder == 0 && gl.tuto == 0 && gl.receso == 1)
        create_unless_present(g, "que_quieres_hacer", gl.posx_lose, gl.posy_lose);
}

void madre::hold_or_restore_backgrounds() {
    const bool frozen = G(*this).algo != 0;
    for (size_t k = 0; k < bkg.size(); ++k) {
        eng::Background& b = game().backgrounds[k];
        b.hspeed = frozen ? 0 : bkg[k].velx;
        b.vspeed = frozen ? 0 : bkg[k].vely;
    }
}

void madre::scene_start() {
    eng::Game& g = game();
    Globals& gl = G(g);
    const std::string& scene = g.scene_name();
    stop_if_playing(g, "snd_champion");
    g.sounds().set_volume("snd_write", 0.7);
    // Entering the hub leaves this as it was: the hub learns whether it came from the menu.
    if (scene != bv::kRoomHub) gl.abroeljuego = scene == bv::kRoomVars || scene == bv::kRoomMenu ? 1 : 0;
    gl.clear_mission_state();
    // Only a mission entered from the hub opens with its briefing; a restart does not.
    if (!bv::is_front_scene(scene) && gl.vengode == 2) gl.tuto = 1;
    for (const char* s : kSoundsStoppedAtSceneStart) stop_if_playing(g, s);
    for (size_t k = 0; k < bkg.size(); ++k) bkg[k] = {g.backgrounds[k].hspeed, g.backgrounds[k].vspeed};
    eng::Platform& p = g.platform();
    if (bv::is_mission_scene(scene) && p.is_android() && !p.ads_ready()) p.ads_load();
}

void madre::scene_end() {
    Globals& gl = G(*this);
    const std::string& scene = game().scene_name();
    // Every way out of the menu saves the sound switch, so a kill later never loses it.
    if (scene == bv::kRoomMenu) bv::write_settings(gl.storage, {gl.sonido, gl.musica});
    gl.vengode = kind_of_scene_left(scene);
    gl.tuto = 0;
}

void madre::key_back() {
    eng::Game& g = game();
    Globals& gl = G(g);
    const std::string& scene = g.scene_name();
    const bool mission = bv::is_mission_scene(scene);
    eng::Platform& p = g.platform();
    if (p.is_android() && mission && gl.algo == 0 && p.ads_ready()) p.ads_show();
    play_sound(g, "snd_click");
    // While a won mission's block is still to burst, the hub does not let go.
    if (scene == bv::kRoomHub && gl.juegogano == 0) g.goto_scene(std::string(bv::kRoomMenu));
    // Escape on a desktop is no way to hide a window: only the phone's back key minimises.
    if (scene == bv::kRoomMenu && p.is_android()) p.minimize();
    const bool toggled = !g.input().held && mission && gl.tuto == 0;
    if (toggled) gl.receso = gl.receso == 0 ? 1 : 0;
    // Dismissing the briefing is all this press does: the toggle above was skipped for it.
    if (gl.tuto == 1) gl.tuto = 0;
}
