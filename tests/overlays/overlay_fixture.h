#pragma once
// A game with the core and the overlays installed and empty scenes named like the game's, driven
// the way a player drives it: from the menu through the hub into a mission, touches and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "build_config.h"
#include "core/core_kinds.h"
#include "core/globals.h"
#include "engine/game.h"
#include "overlays/mission_buttons.h"
#include "overlays/register_overlays.h"

namespace overlaytest {

inline std::string source_path(const std::string& rel) {
    return std::string(eng::build::kSourceDir) + "/" + rel;
}

class OverlayGameTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    std::unique_ptr<eng::Game> game_;

    void SetUp() override { make_game(); }

    // A fresh game; the platform's language and Android switch are read at its start-up.
    void make_game(uint64_t seed = 3) {
        game_ = std::make_unique<eng::Game>(platform, seed);
        eng::Game& g = *game_;
        g.sprites().scan(source_path("core"));
        g.sprites().scan(source_path("overlays"));
        g.sounds().load_recipes(source_path("assets/sounds"));
        g.set_globals(std::make_unique<Globals>(platform.device_language));
        register_core_kinds(g.kinds());
        register_overlay_kinds(g.kinds());
        g.scenes().add({"room_vars", source_path("scenes/room_vars.tmj"), nullptr});
        for (const char* name : {"room_menu", "room_juegos", "room_juego1", "room_juego2"})
            g.scenes().add({name, "", nullptr});
        // A mission scene that shows the pause buttons, as every mission scene will.
        g.scenes().add({"room_juego3", "", [](eng::Game& game) { place_mission_buttons(game); }});
        g.scenes().add({"room_reset", "", nullptr});
    }

    eng::Game& g() { return *game_; }
    Globals& gl() { return G(*game_); }

    void boot() {
        g().start("room_vars");
        g().step();
    }
    void go(const std::string& scene) {
        g().goto_scene(scene);
        g().step();
        g().step();
    }
    // Through the hub into a mission, so it opens with its briefing.
    void enter_mission_from_hub(const std::string& mission = "room_juego1") {
        boot();
        go("room_juegos");
        go(mission);
    }
    // Into a mission with play running: entered from the hub, briefing dismissed by the back key.
    void play_mission(const std::string& mission = "room_juego1") {
        enter_mission_from_hub(mission);
        back_key();
        step();
        ASSERT_EQ(gl().algo, 0);
    }
    void step(int n = 1) {
        for (int k = 0; k < n; ++k) g().step();
    }
    void back_key() {
        g().push_input({eng::InputEvent::Type::key_back, 0, 0});
        step();
    }
    void press(double x, double y) {
        g().push_input({eng::InputEvent::Type::press, x, y});
        step();
    }
    void move(double x, double y) {
        g().push_input({eng::InputEvent::Type::move, x, y});
        step();
    }
    void release(double x, double y) {
        g().push_input({eng::InputEvent::Type::release, x, y});
        step();
    }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // A press on the instance's centre and a release there.
    void tap(const eng::Instance& i) { tap(i.x, i.y); }

    int count(const char* kind) { return g().count(g().kinds().get(kind)); }
    eng::Instance* first(const char* kind) { return g().first(g().kinds().get(kind)); }
    template <class T>
    T* first() {
        return g().first<T>();
    }
    std::vector<std::string> sounds_started() { return g().sounds().take_started(); }
    static int times(const std::vector<std::string>& sounds, const std::string& name) {
        return int(std::count(sounds.begin(), sounds.end(), name));
    }
};

}  // namespace overlaytest
