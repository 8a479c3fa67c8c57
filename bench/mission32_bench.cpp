// Warrior's heaviest moment: a mace breaks on a monster, bursting over itself, over its four links
// and in the background (180 bodies of debris in one step), while a second mace flies on trailing
// sparks. Every step of it must stay within the frame budget: logic +
// physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "engine/physics.h"
#include "missions/mission32/enemigo_j32.h"
#include "missions/mission32/mazasc.h"

namespace {

constexpr int kStepsOfTheBreak = 60;  // until the debris has faded

void BM_WarriorAMaceBreaksOnAMonster(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego32");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first bursts draw their art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        std::vector<enemigo_j32*> monsters = g.all<enemigo_j32>();
        auto* mace = g.create<mazasc>(monsters[1]->x, monsters[1]->y - 75);
        mace->body().set_velocity(0, 12);
        g.create<mazasc>(640, 200)->body().set_velocity(6, 0);
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheBreak; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_WarriorAMaceBreaksOnAMonster)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
