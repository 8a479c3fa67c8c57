/*
 * Starts a game in its first scene and then, when another scene is named, moves it on there; both
 * names are looked up before the game is started.
 */
#include "app/startup.h"

#include "engine/game.h"
#include "engine/scene.h"

namespace app {

std::string start_game(eng::Game& g, const Startup& startup, const std::string& scene) {
    const auto& table = g.scenes().all();
    if (table.empty()) return "the game has no scenes";
    const std::string first = startup.first_scene.empty() ? table.front().name : startup.first_scene;
    if (!g.scenes().find(first)) return "the start-up scene " + first + " is not in the scene table";
    if (!scene.empty() && !g.scenes().find(scene)) return "--scene: no scene named " + scene;

    // The start-up scene is entered even on the way elsewhere, because enter_from_hub takes a game
    // already started.
    g.start(first);
    if (scene.empty()) return {};
    if (startup.enter_from_hub)
        startup.enter_from_hub(g, scene);
    else
        g.change_scene_now(scene);
    return {};
}

}  // namespace app
