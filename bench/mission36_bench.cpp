// The sword's busiest moments: all five monsters on the field at once and the swordsman throwing
// low at them as soon as each new sword is in his hand, so swords with their sparks, kills and
// smoke are on screen together. Every step must stay within the frame budget: logic + physics
// 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "missions/mission36/enemigo36.h"
#include "missions/mission36/p1j4_2.h"

namespace {

constexpr int kSteps = 400;
// The monsters are brought in to start between here and the right pillar.
constexpr double kFieldFrom = 640, kSpacing = 110;
// A throw along an arrow between these angles flies low across the field.
constexpr double kLowFrom = 5, kLowTo = 25;

void BM_SwordField(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego36");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run draws the sword, sparks and smoke for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        double x = kFieldFrom;
        for (enemigo36* m : g.all<enemigo36>()) {
            m->body().set_position(x, m->y);
            x += kSpacing;
        }
        state.ResumeTiming();
        for (int k = 0; k < kSteps && G(g).perder == 0; ++k) {
            const p1j4_2* man = g.first<p1j4_2>();
            if (man && man->holds_sword() && man->rotacion >= kLowFrom && man->rotacion <= kLowTo) {
                g.push_input({eng::InputEvent::Type::press, 640, 360});
                g.push_input({eng::InputEvent::Type::release, 640, 360});
            }
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_SwordField)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
