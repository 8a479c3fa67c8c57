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

#include "core/globals.h"
#include "engine/game.h"
#include "tests/scenario_fixture.h"

namespace coretest {

namespace fs = std::filesystem;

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

class CoreGameTest : public scenariotest::ScenarioTest {
protected:
    TempDir data;

    void SetUp() override { make_game(); }

    // A fresh game; the platform's settings (language, Android) are read at its start-up.
    void make_game() {
        eng::Game& g = new_game(5, {"core"});
        G(g).storage.set_dir(data.path().string());
        g.kinds().add<OverlayProbe<0>>("titulo_tuto");
        g.kinds().add<OverlayProbe<1>>("win");
        g.kinds().add<OverlayProbe<2>>("lose");
        g.kinds().add<OverlayProbe<3>>("que_quieres_hacer");
        g.kinds().add<OverlayProbe<4>>("ganotodo");
        // The real start-up scene, then empty scenes named like the game's, in the game's order.
        g.scenes().add({"room_vars", "scenes/room_vars.tmj", nullptr});
        for (const char* name :
             {"room_menu", "room_juegos", "room_juego1", "room_juego2", "room_reset", "room_rate"})
            g.scenes().add({name, "", nullptr});
    }

    void enter_mission_from_hub(const std::string& mission = "room_juego1") { go_through_hub(mission); }
};

}  // namespace coretest
