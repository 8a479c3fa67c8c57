// Basket from the first throw to the second basket: Larry throwing, the ball's arc and shadow, the
// player jumping into each ball as it comes over and the ball bouncing off the board into the net.
// Every step of it must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "missions/mission42/pelota_basket.h"

namespace {

constexpr int kClock = 15 * 60 + 60;
constexpr double kJumpAtX = 605;  // where a ball coming over is when the player should jump

void BM_BasketHeaders(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego42");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run rasterises every pose
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        state.ResumeTiming();
        double last_x = 0;
        int last_id = -1;
        for (int k = 0; k < kClock && G(g).ganar == 0 && G(g).perder == 0; ++k) {
            if (const pelota_basket* ball = g.first<pelota_basket>()) {
                if (ball->id() == last_id && last_x >= kJumpAtX && ball->x < kJumpAtX) {
                    g.push_input({eng::InputEvent::Type::press, 640, 360});
                    g.push_input({eng::InputEvent::Type::release, 640, 360});
                }
                last_id = ball->id();
                last_x = ball->x;
            }
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        if (G(g).ganar == 0) state.SkipWithError("no two baskets");
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_BasketHeaders)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
