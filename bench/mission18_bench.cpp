// The doctor's heaviest stretch: the first ten seconds of play with the doctor waiting at his post,
// while all nine columns come into their rhythm and the sky holds its most bombs, each spitting
// sparks, and the ground its most blasts. Every step of it must stay within the frame budget:
// logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"

namespace {

constexpr int kStepsOfRain = 600;

void BM_DoctorUnderTheFullRain(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego18");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run draws the blasts' and sparks' art for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfRain; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_DoctorUnderTheFullRain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
