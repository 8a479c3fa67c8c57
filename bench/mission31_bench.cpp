// The swim at its busiest: the stream of fish grown to its full length, some twenty fish across
// the screen at once, bubbles rising from the agent and the water's tint drawn over all of it.
// The agent is held kicking in the middle of the water and the fish about to touch him are taken
// away (the benchmark measures the cost of the stream, not a player's skill). Every step must stay
// within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission31/agente_nada.h"
#include "missions/mission31/pez31.h"

namespace {

constexpr int kKickEvery = 40;
// A fish takes some thirteen seconds from the right to past the left edge: by then the stream is full.
constexpr int kStreamFull = 60 * 14;
constexpr int kMeasured = 60 * 10;
constexpr double kHeldX = 420, kHeldY = 330;
constexpr double kClearing = 40;

void BM_SwimThroughTheFullStream(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego31");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        state.ResumeTiming();
        for (int k = 0; k < kStreamFull + kMeasured && G(g).perder == 0 && G(g).ganar == 0; ++k) {
            if (k % kKickEvery == 0) {
                g.push_input({eng::InputEvent::Type::press, 640, 360});
                g.push_input({eng::InputEvent::Type::release, 640, 360});
            }
            agente_nada* agent = g.first<agente_nada>();
            agent->body().set_position(kHeldX, kHeldY);
            for (pez31_1* fish : g.all<pez31_1>())
                if (fish->distance_to(*agent) < kClearing) fish->destroy();
            g.step();
            app::draw_frame(g, r);
            if (k >= kStreamFull) extremes.take(g);
        }
        if (G(g).perder != 0) state.SkipWithError("the agent was caught");
    }
    extremes.report(state);
}
BENCHMARK(BM_SwimThroughTheFullStream)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
