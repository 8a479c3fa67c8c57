#pragma once
// The hub in a game of its own: the core, the kit, the overlays and the hub installed, the real
// start-up and hub scenes, an empty menu, and empty scenes standing in for the missions, so the
// hub is driven exactly as a player drives it without depending on any mission's content.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/core_kinds.h"
#include "core/globals.h"
#include "core/saved_files.h"
#include "core/shipped_settings.h"
#include "engine/game.h"
#include "hub/animacion_menu.h"
#include "hub/controladormenu.h"
#include "hub/ganotodo.h"
#include "hub/hub_layout.h"
#include "hub/juego1.h"
#include "hub/register_hub.h"
#include "hub/won_count_text.h"
#include "kit/register_kit.h"
#include "overlays/register_overlays.h"
#include "tests/data_roots.h"

namespace hubtest {

// Where a block of each row comes to rest on the scene's floor.
inline constexpr double kBlockHeight = 156;
inline constexpr double kFloorTop = 712;
inline double rest_y(int slot) { return kFloorTop - kBlockHeight * (2.5 - hub::row_of(slot)); }

class HubGameTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    std::filesystem::path data_dir;
    std::unique_ptr<eng::Game> game_;

    HubGameTest() {
        std::random_device rd;
        data_dir = std::filesystem::temp_directory_path() / ("brindavo_hub_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(data_dir);
    }
    ~HubGameTest() override {
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_dir, ec);
    }

    void SetUp() override { make_game(); }

    // A fresh game on the same saved files, as after the app was killed and started again.
    // `missions` are the mission scenes it has.
    void make_game(int missions = bv::kMissions) {
        game_.reset();
        game_ = std::make_unique<eng::Game>(platform, 11);
        eng::Game& g = *game_;
        g.set_assets(testdata::game());
        g.sprites().load(g.assets(), testdata::sprites_in(g.assets(), {"core", "kit", "overlays", "hub"}));
        g.sounds().load_recipes(g.assets(), g.assets().manifest().sounds);
        auto globals = std::make_unique<Globals>(platform.device_language);
        globals->storage.set_dir(data_dir.string());
        globals->shipped = bv::read_shipped_settings(bv::shipped_settings_path(g.assets()));
        g.set_globals(std::move(globals));
        register_core_kinds(g.kinds());
        register_kit(g.kinds());
        register_overlay_kinds(g.kinds());
        register_hub_kinds(g.kinds());
        g.scenes().add({"room_vars", "scenes/room_vars.tmj", nullptr});
        g.scenes().add({"room_menu", "", nullptr});
        g.scenes().add({"room_juegos", "scenes/room_juegos.tmj", nullptr});
        for (int n = 1; n <= missions; ++n) g.scenes().add({"room_juego" + std::to_string(n), "", nullptr});
    }

    eng::Game& g() { return *game_; }
    Globals& gl() { return G(*game_); }

    void step(int n = 1) {
        for (int k = 0; k < n; ++k) g().step();
    }
    // Start-up, then the menu, as the game starts.
    void boot() {
        g().start("room_vars");
        step();
        ASSERT_EQ(g().scene_name(), "room_menu");
    }
    // A scene change the way the game makes one: asked for in a step, made at its end.
    void go(const std::string& scene) {
        g().goto_scene(scene);
        step();
        ASSERT_EQ(g().scene_name(), scene);
    }
    // From the menu into the hub, and long enough for a fresh stack to land and the bar to type.
    void enter_hub_and_settle() {
        go("room_juegos");
        step(kSettleSteps);
    }
    static constexpr int kSettleSteps = 200;

    void press(double x, double y) { g().push_input({eng::InputEvent::Type::press, x, y}); }
    void move(double x, double y) { g().push_input({eng::InputEvent::Type::move, x, y}); }
    void release(double x, double y) { g().push_input({eng::InputEvent::Type::release, x, y}); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    void key(eng::InputEvent::Type t) {
        g().push_input({t, 0, 0});
        step();
    }

    controladormenu* controller() { return g().first<controladormenu>(); }
    juego1* slot(int k) { return controller()->block(k); }
    juego1* carrying(double number) {
        for (juego1* b : g().all<juego1>())
            if (b->juego == number) return b;
        return nullptr;
    }
    std::vector<juego1*> blocks() { return g().all<juego1>(); }
    animacion_menu* bar() { return g().first<animacion_menu>(); }
    std::string bar_text() {
        const animacion_menu* b = bar();
        return b ? won_count_text(b->letra, gl().idioma, gl().ganados, gl().totales) : "";
    }
    std::vector<std::string> sounds() { return g().sounds().take_started(); }
    static bool heard(const std::vector<std::string>& sounds, const std::string& name) {
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }

    bv::HubProgress saved() { return bv::read_hub_progress(gl().storage, bv::kProgressFile); }
    void save(const bv::HubSave& s) { bv::write_hub_progress(gl().storage, bv::kProgressFile, s); }
};

}  // namespace hubtest
