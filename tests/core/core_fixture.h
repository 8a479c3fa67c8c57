#pragma once
// A game with the core layer installed, a private data folder, and small stand-ins for the
// overlays of the layers above, registered under the names the master controller asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "build_config.h"
#include "core/core_kinds.h"
#include "core/globals.h"
#include "engine/game.h"

namespace coretest {

namespace fs = std::filesystem;

inline std::string source_path(const std::string& rel) {
    return std::string(eng::build::kSourceDir) + "/" + rel;
}

// A folder of its own for each test, gone when the test ends.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("brindavo_core_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

private:
    fs::path path_;
};

// Each overlay gets a type of its own, so the registry can tell them apart.
template <int Tag>
struct OverlayProbe : eng::Instance {};

class CoreGameTest : public ::testing::Test {
protected:
    eng::RecordingPlatform platform;
    std::unique_ptr<eng::Game> game_;
    TempDir data;

    void SetUp() override { make_game(); }

    // A fresh game; the platform's settings (language, Android) are read at its start-up.
    void make_game() {
        game_ = std::make_unique<eng::Game>(platform, 5);
        eng::Game& g = *game_;
        g.sprites().scan(source_path("core"));
        g.sounds().load_recipes(source_path("assets/sounds"));
        g.set_globals(std::make_unique<Globals>(platform.device_language));
        G(g).storage.set_dir(data.path().string());
        register_core_kinds(g.kinds());
        g.kinds().add<OverlayProbe<0>>("titulo_tuto");
        g.kinds().add<OverlayProbe<1>>("win");
        g.kinds().add<OverlayProbe<2>>("lose");
        g.kinds().add<OverlayProbe<3>>("que_quieres_hacer");
        g.kinds().add<OverlayProbe<4>>("ganotodo");
        // The real start-up scene, then empty scenes named like the game's, in the game's order.
        g.scenes().add({"room_vars", source_path("scenes/room_vars.tmj"), nullptr});
        for (const char* name :
             {"room_menu", "room_juegos", "room_juego1", "room_juego2", "room_reset", "room_rate"})
            g.scenes().add({name, "", nullptr});
    }

    eng::Game& g() { return *game_; }
    Globals& gl() { return G(*game_); }

    // Start-up as the game does it: room_vars creates the controller, which moves on to the menu.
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
    // From the menu through the hub into a mission, as the player gets there.
    void enter_mission_from_hub(const std::string& mission = "room_juego1") {
        go("room_juegos");
        go(mission);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) g().step();
    }
    void back_key() {
        g().push_input({eng::InputEvent::Type::key_back, 0, 0});
        g().step();
    }
    int count(const char* kind) { return g().count(g().kinds().get(kind)); }
    eng::Instance* first(const char* kind) { return g().first(g().kinds().get(kind)); }
    std::vector<std::string> sounds_started() { return g().sounds().take_started(); }
};

}  // namespace coretest
