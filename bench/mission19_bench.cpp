// The bottle range's heaviest moment: five quick shots on the green zone, so that all ten bottles
// burst within five steps and their 300 shards of glass fly and fall together. Every step of it
// must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "app/session.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission19/cow1.h"
#include "missions/mission19/mira_normal.h"
#include "missions/mission19/tambor1.h"
#include "missions/mission19/zona_mira.h"

namespace {

constexpr int kQuickShots = 5;
constexpr int kStepsOfTheBurst = 40;  // from the first shot until the last shard has faded

void BM_BottleRangeAllBottlesAtOnce(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego19");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first burst draws its shards' art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        // Without the briefing the cowboy aims 120 steps in, as the drum fills.
        for (int s = 0; s < 200 && !(g.first<cow1>()->aimed() && g.first<tambor1>()->cargando == 0); ++s)
            g.step();
        mira_normal* needle = g.first<mira_normal>();
        needle->jugando = 0;  // held on the green zone's middle
        needle->x = g.first<mira_verde>()->x;
        g.step();
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheBurst; ++k) {
            if (k < kQuickShots) {
                g.push_input({eng::InputEvent::Type::press, 640, 400});
                g.push_input({eng::InputEvent::Type::release, 640, 400});
            }
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_BottleRangeAllBottlesAtOnce)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
