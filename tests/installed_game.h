#pragma once
// The whole game installed on a recording platform, as the program installs it, for tests that drive
// its steps themselves. Saved files go to data_dir; with "" none is read or written.
#include <cstdint>
#include <string>

#include "app/game_content.h"
#include "app/startup.h"
#include "engine/game.h"
#include "engine/platform.h"
#include "tests/data_roots.h"

struct InstalledGame {
    eng::RecordingPlatform platform;
    eng::Game game;
    app::Startup startup;

    explicit InstalledGame(const std::string& data_dir = "", uint64_t seed = 1) : game(platform, seed) {
        game.set_assets(testdata::game());
        app::install_game(game, {data_dir}, startup);
    }
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;
};
