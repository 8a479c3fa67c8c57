// The tug of war from the first number of the countdown to the rival on the mark: the countdown
// drawn with its outline, "BATTLE!" fading, both figures bracing and the rope, a quick thumb pulling
// ten times a second. Every step of it must stay within the frame budget: logic + physics 2 ms and
// drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"

namespace {

constexpr int kLongestTug = 1200;
constexpr int kPullEvery = 6;  // steps between presses; the release comes half-way

void BM_RopeTug(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego37");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run rasterises every pose and the countdown's numbers
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        state.ResumeTiming();
        for (int k = 0; k < kLongestTug && G(g).ganar == 0 && G(g).perder == 0; ++k) {
            if (k % kPullEvery == 0) g.push_input({eng::InputEvent::Type::press, 640, 400});
            if (k % kPullEvery == kPullEvery / 2) g.push_input({eng::InputEvent::Type::release, 640, 400});
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        if (G(g).ganar == 0) state.SkipWithError("the tug was not won");
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_RopeTug)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
