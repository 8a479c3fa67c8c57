#pragma once
// The game as a benchmark plays it: installed headless, with its saves in a scratch folder, and
// entered at a scene by the road a player takes to it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "core/globals.h"
#include "engine/game.h"

// Null when the game cannot start there; the benchmark is then marked skipped with the reason.
inline std::unique_ptr<app::Session> start_bench_session(benchmark::State& state, const std::string& scene) {
    const std::string saves = (std::filesystem::temp_directory_path() / ("brindavo_bench_" + scene)).string();
    auto session = std::make_unique<app::Session>(
        app::SessionSettings{app::Display::headless, "en", 1, saves}, app::install_game);
    const std::string why = app::start_game(session->game(), session->startup(), scene);
    if (why.empty()) return session;
    state.SkipWithError(why.c_str());
    return nullptr;
}

// The scene started again as a player has it once the briefing is gone: play runs from the next
// step.
inline void restart_in_play(eng::Game& g) {
    g.restart_scene();
    G(g).tuto = 0;
}
