// The road at its busiest: the opening second and a half, while every vehicle of the drive still
// exists and moves, the first ones come on screen and the road and the verges scroll, up to the
// car reaching the kerb. Every step of it must stay within the frame budget: logic + physics 2 ms
// and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"

namespace {

constexpr int kLongestOpening = 200;

void BM_RoadOpening(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego40");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run rasterises the art
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        state.ResumeTiming();
        for (int k = 0; k < kLongestOpening && G(g).perder == 0; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        if (G(g).perder == 0) state.SkipWithError("the car never reached the kerb");
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_RoadOpening)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
