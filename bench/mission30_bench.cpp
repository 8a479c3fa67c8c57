// The archer's heaviest moment: the sky full of balloons, a row side by side as a long briefing
// leaves them, and one arrow flying along the row pops nine of them within a few steps, 180 pieces
// of debris at once, while the bow swings, the next balloons sink and a
// volley of arrows is in the air. Every step must stay within the frame budget: logic + physics
// 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission30/flecharoja_new.h"
#include "missions/mission30/globorojo.h"

namespace {

// Nine, so that the mission is not won and the world keeps moving the debris.
constexpr int kRow = 9;
constexpr double kRowY = 240, kRowLeft = 360, kRowGap = 66;
constexpr int kVolley = 8;
constexpr int kStepsShown = 150;

void BM_ArcherPopsAWholeRow(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego30");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        for (int k = 0; k < kRow; ++k) {
            g.create<globorojo>(kRowLeft + kRowGap * k, kRowY);
            g.create<globorojo>(kRowLeft + kRowGap * k, kRowY - 160);  // the next row, higher up
        }
        // Away up over the hill, clear of the rows.
        for (int k = 0; k < kVolley; ++k)
            g.create<flecharoja_new>(60 + 20 * k, 560 - 25 * k)->body().set_velocity(-3, -12);
        g.create<flecharoja_new>(kRowLeft - 60, kRowY)->body().set_velocity(20, 0);
        app::draw_frame(g, r);  // the balloons' and arrows' art is rasterised once
        state.ResumeTiming();
        for (int k = 0; k < kStepsShown && G(g).ganar == 0 && G(g).perder == 0; ++k) {
            g.step();
            app::draw_frame(g, r);
            extremes.take(g);
        }
        if (G(g).puntajej[30] != kRow) {
            state.SkipWithError(
                ("the arrow popped " + std::to_string(G(g).puntajej[30]) + ", not the row").c_str());
            break;
        }
    }
    extremes.report(state);
}
BENCHMARK(BM_ArcherPopsAWholeRow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
