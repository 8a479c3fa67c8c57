// The spider's heaviest moment: the spider well across, hanging low, with the web throwing as
// fast as it ever does and the spears of four seconds in flight over it, so that the most spears
// the scene ever holds are drawn over the backdrop and the web at once. Every step of it must stay
// within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "engine/physics.h"
#include "missions/mission23/arana.h"
#include "missions/mission23/lanza_j23.h"
#include "missions/mission23/telarana.h"

namespace {

constexpr int kStepsWatched = 240;
// The web's shortest wait: the spears of a crossing are never closer together than this.
constexpr int kThrowEvery = int(telarana::kFirstWait);

void BM_SpiderUnderAFullFlightOfSpears(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego23");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run draws the spears' art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        // The bench throws the spears itself, above the spider, so that none ends the run.
        g.first<telarana>()->set_timer(0, 1e6);
        g.first<arana>()->body().set_position(900, arana::kLowest);
        state.ResumeTiming();
        for (int k = 0; k < kStepsWatched; ++k) {
            if (k % kThrowEvery == 0) g.create<lanza_j23>(telarana::kSpearX, 60 + (k / kThrowEvery % 5) * 30);
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_SpiderUnderAFullFlightOfSpears)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
