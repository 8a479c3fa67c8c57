// The storm's heaviest moment: two flashes at once (the first rain's and a lightning) bring forty drops, and
// a row of drops just above the ground splashes into a hundred pieces of debris, while the bearer walks, the
// bats fly and the rain keeps falling. Every step must stay within the frame budget: logic + physics 2 ms and
// drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission39/aguaj12.h"
#include "missions/mission39/jugador1j12.h"
#include "missions/mission39/rayoj12.h"

namespace {

constexpr int kFlashes = 2, kLowDrops = 20;
constexpr int kStepsShown = 150;

void BM_StormAtItsHeaviest(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego39");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        for (int k = 0; k < kFlashes; ++k) g.create<rayoj12>(640, 300);
        for (int k = 0; k < kLowDrops; ++k) g.create<aguaj12>(40 + 62 * k, 560);
        app::draw_frame(g, r);  // the storm's art is rasterised once
        state.ResumeTiming();
        for (int k = 0; k < kStepsShown; ++k) {
            // Drops on the torch would end the run; the cost of a storm is what is measured here.
            if (auto* bearer = g.first<jugador1j12>()) bearer->set_timer(1, 0);
            g.step();
            app::draw_frame(g, r);
            extremes.take(g);
        }
    }
    extremes.report(state);
}
BENCHMARK(BM_StormAtItsHeaviest)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
