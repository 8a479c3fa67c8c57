// The columns' heaviest moment: all six columns on the move at once, crashing, resting and being
// hauled up out of step with each other, over a whole round. Every step of it must stay within the
// frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission26/columna.h"

namespace {

// A whole round of the slowest column: down, sixty steps on the floor, up again and its wait.
constexpr int kStepsOfARound = 300;

void BM_ColumnsAllOnTheMove(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego26");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first round draws the columns' art for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        // Set off one after another, so that at every moment some fall while others climb.
        int k = 0;
        for (columna* c : g.all<columna>()) c->set_timer(1, 1 + 12 * k++);
        state.ResumeTiming();
        for (int s = 0; s < kStepsOfARound; ++s) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_ColumnsAllOnTheMove)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
