// The bat's flight through the whole cave: the view scrolls every step past pipes, checkpoints and
// the lagging rock pillars behind them. The flight is kept to the middle of each gap ahead (the
// benchmark measures the cost of the cave, not a player's skill), with a beat every 25 steps so
// the wings move as in play. Every step must stay within the frame budget: logic + physics 2 ms
// and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission24/murcielagoj24.h"
#include "missions/mission24/tubo_j24.h"

namespace {

constexpr int kBeatEvery = 25;

// The middle of the gap of the first pipe pair whose far side is still ahead of x.
double gap_middle_ahead(eng::Game& g, double x) {
    const tubo_j24* standing = nullptr;
    for (const tubo_j24* pipe : g.all<tubo_j24>())
        if (pipe->bbox().r >= x && (!standing || pipe->x < standing->x)) standing = pipe;
    if (!standing) return 360;
    for (const tubo_techo_j24* pipe : g.all<tubo_techo_j24>())
        if (pipe->x == standing->x) return (pipe->bbox().b + standing->bbox().t) / 2;
    return 360;
}

void BM_BatFlightThroughTheCave(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego24");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        state.ResumeTiming();
        for (int k = 0; G(g).ganar == 0 && G(g).perder == 0; ++k) {
            if (k % kBeatEvery == 0) {
                g.push_input({eng::InputEvent::Type::press, 640, 360});
                g.push_input({eng::InputEvent::Type::release, 640, 360});
            }
            murcielagoj24* bat = g.first<murcielagoj24>();
            bat->body().set_position(bat->x, gap_middle_ahead(g, bat->bbox().l));
            bat->body().set_velocity(0, 0);
            g.step();
            app::draw_frame(g, r);
            if (k > 0) extremes.take(g);  // the first frame rasterises the cave's art
        }
        if (G(g).ganar == 0) state.SkipWithError("the bat did not reach the way out");
    }
    extremes.report(state);
}
BENCHMARK(BM_BatFlightThroughTheCave)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
