// The skeleton's level played through to the exit: the block falls through the floor and sets off
// the bomb, the wall crumbles to rubble and the exit opens, with smoke and blast on screen. Every
// step of it must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "missions/mission28/skeleton_28.h"

namespace {

constexpr int kStepsToTheExit = 600;
// The two pads a winning run taps on: the lower one before the bomb, the upper one before the spikes.
constexpr double kSpikesPadFrom = 900;

void BM_SkeletonLevel(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego28");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first run draws the blast, the smoke and the open exit for the first time
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        int taps = 0;
        state.ResumeTiming();
        for (int k = 0; k < kStepsToTheExit && G(g).ganar == 0 && G(g).perder == 0; ++k) {
            const skeleton_28* skeleton = g.first<skeleton_28>();
            const bool below = skeleton && skeleton->y > skeleton_28::kFloorDivide;
            if (skeleton && skeleton->transportacion == 1 &&
                ((taps == 0 && below) || (taps == 1 && !below && skeleton->x > kSpikesPadFrom))) {
                g.push_input({eng::InputEvent::Type::press, 640, 360});
                g.push_input({eng::InputEvent::Type::release, 640, 360});
                ++taps;
            }
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        if (G(g).ganar == 0) state.SkipWithError("the run did not reach the exit");
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_SkeletonLevel)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
