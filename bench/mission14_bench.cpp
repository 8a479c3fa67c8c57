// The copter's busiest stretch: flown low in short holds, so its trail puffs pile up behind it
// while two castaways wait on the sand or hang on its board. Every frame of it must stay within
// the budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "core/globals.h"
#include "missions/mission14/avion1j11_new.h"

namespace {

// Held while the copter is below this height, so it skims the island the way a player flies it.
constexpr double kSkimHeight = 440;

void BM_CopterSkimming(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego14");
    if (!session) return;
    eng::Game& g = session->game();
    G(g).tuto = 0;
    // Drawn too, so that the art is rasterised before the frames that are measured.
    for (int i = 0; i < 120; ++i) {
        g.step();
        app::draw_frame(g, session->renderer());
    }
    StepExtremes extremes;
    bool held = false;
    for (auto _ : state) {
        const avion1j11_new* copter = g.first<avion1j11_new>();
        // The clock would end the run: the stretch is played again and again from the same air.
        if (G(g).perder == 1 || G(g).ganar == 1 || !copter) {
            state.PauseTiming();
            restart_in_play(g);
            for (int i = 0; i < 120; ++i) g.step();
            state.ResumeTiming();
            continue;
        }
        const bool hold = copter->y > kSkimHeight;
        if (hold != held)
            g.push_input({hold ? eng::InputEvent::Type::press : eng::InputEvent::Type::release, 640, 360});
        held = hold;
        g.step();
        app::draw_frame(g, session->renderer());
        extremes.take(g);
    }
    extremes.report(state);
}

BENCHMARK(BM_CopterSkimming)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
