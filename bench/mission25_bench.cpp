// The ants' heaviest moment: a slam onto a target crowded with insects, every one of them squashed
// at once, with the dust, the rumble and the shaking view. Every step of the slam must stay within
// the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission25/circuloj25.h"
#include "missions/mission25/hormiga.h"
#include "missions/mission25/mano.h"

namespace {

constexpr int kStepsOfTheSlam = 40;
constexpr int kCrowd = 12;  // as many ants as fit on the target without piling up

void BM_AntsCrowdedSlam(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego25");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first slam draws the dust and the corpses for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        const circuloj25* target = g.first<circuloj25>();
        for (int k = 0; k < kCrowd; ++k)
            g.create<hormiga>(target->x - 75 + 50 * (k % 4), target->y - 50 + 50 * (k / 4));
        g.push_input({eng::InputEvent::Type::press, 640, 360});
        g.push_input({eng::InputEvent::Type::release, 640, 360});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheSlam; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_AntsCrowdedSlam)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
