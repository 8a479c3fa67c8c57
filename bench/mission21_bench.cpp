// Chips at its busiest: every token on the board rolling at once, as after a hard break, knocking
// into each other and the rails and dropping into the hole, for the four seconds until the board
// is still again. Every step of it must stay within the frame budget: logic + physics 2 ms and
// drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "engine/types.h"
#include "missions/mission21/ficharoja.h"
#include "missions/mission21/fichazul.h"

namespace {

constexpr int kStepsOfTheBreak = 240;
constexpr double kBreakSpeed = 12;  // units per step, a hard shot's

void BM_ChipsBreak(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego21");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    double dropped = 0;
    bool warm = false;  // the first break draws the shrinking tokens for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        // Each blue token sent off round the ring, the red one through the middle of it.
        double heading = 0;
        for (fichazul* blue : g.all<fichazul>()) {
            blue->body().set_velocity(eng::lengthdir_x(kBreakSpeed, heading),
                                      eng::lengthdir_y(kBreakSpeed, heading));
            heading += 97;
        }
        ficharoja* red = g.first<ficharoja>();
        red->body().set_velocity(kBreakSpeed, 1);
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheBreak && G(g).perder == 0; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        dropped = G(g).puntajej[21];
        warm = true;
    }
    extremes.report(state);
    state.counters["blue_dropped"] = dropped;
}
BENCHMARK(BM_ChipsBreak)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
