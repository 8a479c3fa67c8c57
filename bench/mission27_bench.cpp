// The zig-zag's heaviest moment: the ninja dashing with his blur behind him, turning at the first
// bend and running on into the edge of the path, every step drawn. Every step of it must stay within
// the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/game.h"
#include "missions/mission27/ninja_27.h"

namespace {

// Where the middle of the path turns down for the first time.
constexpr double kFirstBendX = 350;

void BM_ZigZagDash(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego27");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run draws the dashing ninja for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        for (int s = 0; s < 2; ++s) g.step();
        ninja_27* ninja = g.first<ninja_27>();
        g.push_input({eng::InputEvent::Type::press, 640, 400});
        g.push_input({eng::InputEvent::Type::release, 640, 400});
        bool turned = false;
        state.ResumeTiming();
        for (int k = 0; k < 300 && G(g).perder == 0; ++k) {
            if (!turned && ninja->x >= kFirstBendX) {
                g.push_input({eng::InputEvent::Type::press, 640, 400});
                g.push_input({eng::InputEvent::Type::release, 640, 400});
                turned = true;
            }
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_ZigZagDash)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
