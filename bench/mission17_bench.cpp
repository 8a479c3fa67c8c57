// The invasion's heaviest moment: a ball fired at a bad character close to the cannon, so that the
// muzzle blast's 20 pieces and the 50 drops of the hit are on the field together. Every step of it
// must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "missions/mission17/buenoj17.h"
#include "missions/mission17/maloj17.h"

namespace {

constexpr int kStepsOfTheHit = 90;  // from the shot until the last drop has faded

void BM_InvasionShotAtTheGate(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego17");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first hit draws its effects' art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        for (eng::Instance* w : g.all<buenoj17>()) w->destroy();
        for (eng::Instance* w : g.all<maloj17>()) w->destroy();
        maloj17* bad = g.create<maloj17>(520, 500);
        bad->velocidad = 0;  // it waits for the ball a little way from the muzzle
        for (int s = 0; s < 30; ++s) g.step();
        g.push_input({eng::InputEvent::Type::press, 640, 360});
        g.push_input({eng::InputEvent::Type::release, 640, 360});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheHit; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_InvasionShotAtTheGate)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
