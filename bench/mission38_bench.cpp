// Escape's heaviest moment: the button just pressed, both doors sliding and the view shaking with
// the rumble, while the guard, alarmed, fires down its corridor and the agent walks on. Every step of
// it must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission38/alien_dispara.h"
#include "missions/mission38/mission38_globals.h"

namespace {

constexpr int kStepsOfTheSwing = 48;  // as long as a door takes to open

void BM_EscapeDoorsSwingWhileTheGuardFires(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego38");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first shots draw their art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        M38(g).estadopuerta = 1;
        M38(g).temblar38 = 1;
        alien_dispara& guard = *g.first<alien_dispara>();
        guard.tocoagente = 1;
        guard.set_timer(0, 1);
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheSwing; ++k) {
            // The guard's own count would end the run: it is the shooting that is measured.
            guard.perder = 0;
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_EscapeDoorsSwingWhileTheGuardFires)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
