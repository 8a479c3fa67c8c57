// The ninja run's heaviest moment: the ninja struck in the middle of the run, thrown and bleeding
// for the hundred steps until the loss, while the traps around him fire and every spear of the row
// is in the air at once. Every step of it must stay within the frame budget: logic + physics 2 ms
// and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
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
    StepExtremes extremes;
    bool warm = false;  // the first run draws the blood and the wounded ninja for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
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
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_NinjaStruck)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
