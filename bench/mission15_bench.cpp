// The martians' heaviest moment: a night full of stars, nine ships in the lane, and one shot that
// meets five of them in one step, so that five bursts of 20 sparks fall at once (in play, one
// shot rarely meets more than one ship, and the bursts of hits follow one another). Every step of
// it must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission15/martian.h"
#include "missions/mission15/p1j4_2_new.h"
#include "missions/mission15/tirorojo.h"

namespace {

constexpr int kStepsAfterTheHits = 60;

void BM_MartiansFiveHitsAtOnce(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego15");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first round draws its art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        for (int s = 0; s < 900; ++s) g.step();  // the star field fills up
        for (martian* m : g.all<martian>()) m->destroy();
        for (int k = 0; k < 5; ++k) g.create<martian>(600 + 10 * k, p1j4_2_new::kShipLane);
        for (int k = 0; k < 4; ++k) g.create<martian>(200 + 250 * k, p1j4_2_new::kShipLane);
        g.create<tirorojo>(620, p1j4_2_new::kShipLane + 20);
        state.ResumeTiming();
        for (int k = 0; k < kStepsAfterTheHits; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_MartiansFiveHitsAtOnce)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
