#pragma once
// A game driven the way a player drives it, for the scenario tests of the game's layers: scenes
// named like the game's, scene changes as the game makes them, touches and the back key. Each
// layer's fixture says which kinds and scenes its game has.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/core_kinds.h"
#include "core/globals.h"
#include "engine/game.h"
#include "tests/data_roots.h"

namespace scenariotest {

class ScenarioTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    std::unique_ptr<eng::Game> game_;

    // A fresh game with the core installed and the art of the given folders; the platform's
    // language and Android switch are read at its start-up.
    eng::Game& new_game(uint64_t seed, std::initializer_list<const char*> art_folders) {
        game_ = std::make_unique<eng::Game>(platform, seed);
        eng::Game& game = *game_;
        game.set_assets(testdata::game());
        game.sprites().load(game.assets(),
                            testdata::sprites_in(game.assets(), {art_folders.begin(), art_folders.end()}));
        game.sounds().load_recipes(game.assets(), game.assets().manifest().sounds);
        game.set_globals(std::make_unique<Globals>(platform.device_language));
        register_core_kinds(game.kinds());
        return game;
    }

    eng::Game& g() { return *game_; }
    Globals& gl() { return G(*game_); }

    // Start-up as the game does it: room_vars creates the controller, which moves on at once.
    void boot() {
        g().start("room_vars");
        g().step();
    }
    // Changes scene the way the game does (at the end of a step) and lets the new scene run a step.
    void go(const std::string& scene) {
        g().goto_scene(scene);
        g().step();
        g().step();
    }
    // Through the hub into a mission, as the player gets there: it opens with its briefing.
    void go_through_hub(const std::string& mission = "room_juego1") {
        go("room_juegos");
        go(mission);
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

}  // namespace scenariotest
