// Racing's busiest stretch: the car driven flat out down the start straight, through whatever cones
// stand there and into the wall at its end, with both motor sounds changing over and the bump
// sounding. Every step of it must stay within the frame budget: logic + physics 2 ms and drawing
// 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"

namespace {

constexpr int kStepsOfTheStraight = 120;

void BM_RacingStartStraight(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego12");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run draws the art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        for (int s = 0; s < 30; ++s) g.step();
        g.push_input({eng::InputEvent::Type::press, 640, 400});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheStraight; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        state.PauseTiming();
        g.push_input({eng::InputEvent::Type::release, 640, 400});
        g.step();
        state.ResumeTiming();
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_RacingStartStraight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
