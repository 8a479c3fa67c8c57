// Every scene of the game, headless: steps per second and one step split into logic, physics and
// drawing with the software renderer. The budget is logic + physics within 2 ms and drawing within
// 4 ms per frame; the scene is stepped and drawn every frame, as a window run does.
#include "bench/scene_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "core/globals.h"
#include "engine/scene.h"

namespace {

std::string scratch_saves() {
    return (std::filesystem::temp_directory_path() / "brindavo_scene_bench").string();
}

void BM_Scene(benchmark::State& state, const std::string& scene) {
    app::Session session(app::SessionSettings{app::Display::headless, "en", 1, scratch_saves()},
                         app::install_game);
    eng::Game& g = session.game();
    const std::string why = app::start_game(g, session.startup(), scene);
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // Past the briefing's slide-in, so the scene is measured as it is played.
    G(g).tuto = 0;
    for (int i = 0; i < 120; ++i) g.step();
    double logic = 0, physics = 0, drawing = 0, worst_frame = 0;
    for (auto _ : state) {
        g.step();
        app::draw_frame(g, session.renderer());
        const eng::StepTiming& t = g.timing();
        logic += t.logic;
        physics += t.physics;
        drawing += t.drawing;
        worst_frame = std::max(worst_frame, t.logic + t.physics);
    }
    const double n = double(state.iterations());
    state.counters["steps_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["logic_us"] = 1e6 * logic / n;
    state.counters["physics_us"] = 1e6 * physics / n;
    state.counters["drawing_us"] = 1e6 * drawing / n;
    state.counters["worst_logic_physics_us"] = 1e6 * worst_frame;
}

}  // namespace

void register_scene_benchmarks() {
    std::vector<std::string> names;
    {
        app::Session session(app::SessionSettings{app::Display::none, "en", 1, scratch_saves()},
                             app::install_game);
        for (const eng::SceneDef& def : session.game().scenes().all()) names.push_back(def.name);
    }
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("BM_Scene/" + name).c_str(), BM_Scene, name)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.5);
}
