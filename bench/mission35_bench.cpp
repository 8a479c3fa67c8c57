// Viking's heaviest moment: the axe lands on the statue at the throw that reaches 10, the statue
// shatters into fifty stones and the axe, trailing sparks, knocks on the raft until it breaks into
// fifty bits of its own. Every step of it must stay within the frame budget: logic + physics 2 ms
// and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission35/moai.h"
#include "missions/mission35/proyectil1.h"

namespace {

constexpr int kStepsOfTheShattering = 90;  // until the win is raised and the bits have settled

void BM_VikingTheStatueShatters(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego35");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first bursts draw their art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        const moai* statue = g.first<moai>();
        G(g).puntajej[35] = 8;
        g.create<proyectil1>(statue->bbox().l + 10, statue->bbox().t + 40)->body().set_velocity(1, 2);
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheShattering; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_VikingTheStatueShatters)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
