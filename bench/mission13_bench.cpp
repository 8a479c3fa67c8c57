// Ping-pong's busiest stretch: the ball near the end of a rally, fast enough that every step is split
// into sub-steps, breaking board after board, each into 30 chips, with glints behind it. The paddle
// is kept under the ball so the rally goes on. Every step must stay within the frame budget: logic +
// physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "missions/mission13/esferaj6.h"
#include "missions/mission13/tablaroja.h"

namespace {

constexpr int kStepsOfTheRally = 240;
constexpr double kLateSpeed = 18;  // units per step on each axis, some 20 seconds into play

int place_under(double y) {
    int best = 0;
    for (int i = 1; i < int(tablaroja::kPlaces.size()); ++i)
        if (std::abs(tablaroja::kPlaces[i] - y) < std::abs(tablaroja::kPlaces[best] - y)) best = i;
    return best;
}

void BM_PingPongLateRally(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego13");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    double broken = 0;
    bool warm = false;  // the first rally draws the chips' art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        auto* ball = g.first<esferaj6>();
        ball->velocidad = kLateSpeed;
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheRally && G(g).ganar == 0 && G(g).perder == 0; ++k) {
            auto* paddle = g.first<tablaroja>();
            paddle->posicion = place_under(ball->y);
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        broken = G(g).puntajej[13];
        warm = true;
    }
    extremes.report(state);
    state.counters["boards_broken"] = broken;
}
BENCHMARK(BM_PingPongLateRally)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
