// The agent's whole ride over the train: every wagon rolls through the screen in turn, with up to
// four on it and their couplings drawn between them. The agent jumps a moment before the roof
// under him runs out (the benchmark measures the ride, not a player's timing). Every step must
// stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission34/agente_corre.h"
#include "missions/mission34/ejemplo_tren.h"

namespace {

// Steps of the train's speed before the roof's end.
constexpr double kJumpLead = 10;

bool roof_ends_soon(eng::Game& g) {
    agente_corre* agent = g.first<agente_corre>();
    // A second press while he is still close over the roof would add to the jump.
    if (std::abs(agent->body().vy()) > agente_corre::kStill) return false;
    const eng::Rect me = agent->bbox();
    for (const ejemplo_tren* wagon : g.all<ejemplo_tren>()) {
        const eng::Rect roof = wagon->bbox();
        if (roof.l <= me.r && roof.r >= me.l && roof.t >= me.b - 1)
            return roof.r - me.l <= kJumpLead * ejemplo_tren::kSpeed;
    }
    return false;
}

void BM_TrainRide(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego34");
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
            if (roof_ends_soon(g)) {
                g.push_input({eng::InputEvent::Type::press, 640, 360});
                g.push_input({eng::InputEvent::Type::release, 640, 360});
            }
            g.step();
            app::draw_frame(g, r);
            if (k > 0) extremes.take(g);  // the first frame rasterises the train's art
        }
        if (G(g).ganar == 0) {
            state.SkipWithError("the agent did not ride ten wagons");
            break;
        }
    }
    extremes.report(state);
}
BENCHMARK(BM_TrainRide)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
