// The pond at its busiest: both bands full of insects, the tongue out and half of them stuck and
// being pulled in at once, each with the strand of tongue that holds it, and clouds in the sky.
// Every step must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission29/insecto_dai.h"
#include "missions/mission29/insecto_iad.h"
#include "missions/mission29/nube_vik.h"

namespace {

constexpr int kPerBand = 6;
constexpr int kSteps = 40;

void BM_PondFullOfInsects(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego29");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        for (int k = 0; k < 3; ++k) g.create<nube_vik>(300 + 400 * k, 64);
        for (int k = 0; k < kPerBand; ++k) {
            g.create<insecto_iad>(100 + 200 * k, 130 + 12 * k)->pegada = k % 2;
            g.create<insecto_dai>(1180 - 200 * k, 430 + 12 * k)->pegada = k % 2;
        }
        g.push_input({eng::InputEvent::Type::press, 640, 400});
        g.push_input({eng::InputEvent::Type::release, 640, 400});
        g.step();
        app::draw_frame(g, r);  // the first frame rasterises the insects' art
        state.ResumeTiming();
        for (int k = 0; k < kSteps; ++k) {
            g.step();
            app::draw_frame(g, r);
            extremes.take(g);
        }
    }
    extremes.report(state);
}
BENCHMARK(BM_PondFullOfInsects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
