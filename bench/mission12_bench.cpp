// Racing's busiest stretch: the car driven flat out down the start straight, through whatever cones
// stand there and into the wall at its end, with both motor sounds changing over and the bump
// sounding. Every step of it must stay within the frame budget: logic + physics 2 ms and drawing
// 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "core/globals.h"

namespace {

constexpr int kStepsOfTheStraight = 120;

void BM_RacingStartStraight(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego12");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    double worst_logic_physics = 0, worst_drawing = 0, drawing = 0, frames = 0;
    bool warm = false;  // the first run draws the art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        g.restart_scene();
        G(g).tuto = 0;
        for (int s = 0; s < 30; ++s) g.step();
        g.push_input({eng::InputEvent::Type::press, 640, 400});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheStraight; ++k) {
            g.step();
            app::draw_frame(g, r);
            const eng::StepTiming& t = g.timing();
            if (!warm) continue;
            drawing += t.drawing;
            frames += 1;
            worst_logic_physics = std::max(worst_logic_physics, t.logic + t.physics);
            worst_drawing = std::max(worst_drawing, t.drawing);
        }
        state.PauseTiming();
        g.push_input({eng::InputEvent::Type::release, 640, 400});
        g.step();
        state.ResumeTiming();
        warm = true;
    }
    state.counters["worst_logic_physics_us"] = 1e6 * worst_logic_physics;
    state.counters["worst_drawing_us"] = 1e6 * worst_drawing;
    state.counters["mean_drawing_us"] = frames > 0 ? 1e6 * drawing / frames : 0;
}
BENCHMARK(BM_RacingStartStraight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
