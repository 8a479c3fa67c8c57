// The ninja run's heaviest moment: the ninja struck in the middle of the run, thrown and bleeding
// for the hundred steps until the loss, while the traps around him fire and every spear of the row
// is in the air at once. Every step of it must stay within the frame budget: logic + physics 2 ms
// and drawing 4 ms.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission16/lanza.h"
#include "missions/mission16/ninja_run.h"

namespace {

constexpr int kStepsToTheLoss = 101;

void BM_NinjaStruck(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego16");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    double worst_logic_physics = 0, worst_drawing = 0, most_bodies = 0, drawing = 0, frames = 0;
    bool warm = false;  // the first run draws the blood and the wounded ninja for the first time
    for (auto _ : state) {
        state.PauseTiming();
        g.restart_scene();
        G(g).tuto = 0;
        for (int s = 0; s < 2; ++s) g.step();
        ninja_run* ninja = g.first<ninja_run>();
        ninja->inactivo = 0;
        ninja->corre = ninja_run::kRunning;
        for (lanza* spear : g.all<lanza>()) spear->subir = 1;
        ninja->body().set_position(640, ninja->y);
        state.ResumeTiming();
        for (int k = 0; k < kStepsToTheLoss && G(g).perder == 0; ++k) {
            g.step();
            app::draw_frame(g, r);
            const eng::StepTiming& t = g.timing();
            if (!warm) continue;
            drawing += t.drawing;
            frames += 1;
            worst_logic_physics = std::max(worst_logic_physics, t.logic + t.physics);
            worst_drawing = std::max(worst_drawing, t.drawing);
            most_bodies = std::max(most_bodies, double(g.physics().raw().GetBodyCount()));
        }
        warm = true;
    }
    state.counters["worst_logic_physics_us"] = 1e6 * worst_logic_physics;
    state.counters["worst_drawing_us"] = 1e6 * worst_drawing;
    state.counters["mean_drawing_us"] = frames > 0 ? 1e6 * drawing / frames : 0;
    state.counters["most_bodies"] = most_bodies;
}
BENCHMARK(BM_NinjaStruck)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
