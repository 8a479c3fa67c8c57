#pragma once
#include <functional>
#include <string>

#include "engine/instance.h"

namespace app {

// What the program tells the game while it installs itself.
struct InstallContext {
    std::string data_dir;  // where saved files live
    // Run after each saved file is written (empty: nothing to do; the folder is the store).
    std::function<void()> after_save = {};
};

// How the game starts; the game fills it in while it installs itself. Left empty, a game starts in
// the first scene of its table and reaches --scene NAME by a plain scene change.
struct Startup {
    // The scene the game starts in; empty: the first scene of the table.
    std::string first_scene;
    // Takes a game that has just started to `scene` as if the player had come from the hub.
    std::function<void(eng::Game&, const std::string& scene)> enter_from_hub;
};

// Registers a game's kinds, scenes, sprites and sounds into a fresh Game.
using Installer = std::function<void(eng::Game&, const InstallContext&, Startup&)>;

// Starts the game as usual, then goes on to `scene` when one is named. Returns the one-line reason
// when it cannot start (no scenes, an unknown scene), and touches nothing then.
std::string start_game(eng::Game& g, const Startup& startup, const std::string& scene);

}  // namespace app
