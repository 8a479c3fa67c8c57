// The hub's heaviest moment: the step in which a won block bursts into 100 debris bodies, and the
// 50 steps in which they fall and fade. Each of those steps must stay within the frame budget:
// logic + physics 2 ms and drawing 4 ms, one core, software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "core/globals.h"
#include "hub/controladormenu.h"
#include "hub/juego1.h"
#include "kit/body_effects.h"

namespace {

constexpr int kStepsBeforeBurst = 60;
constexpr int kStepsAfterBurst = 50;
constexpr int kBurstSlot = 21;  // a bottom block: its whole column slides down as well
// A mission lasts longer than the ten seconds the canvas keeps unused art, so in play the debris
// sprites and the bar's new count are drawn from cold at every burst.
constexpr int kFramesOfAMission = 660;

// Per measured step (0 is the burst), the sum over iterations and the worst single value.
struct StepStats {
    std::array<double, kStepsAfterBurst + 1> logic_physics{}, drawing{};
    std::array<double, kStepsAfterBurst + 1> worst_logic_physics{}, worst_drawing{};
    void add(int k, const eng::StepTiming& t) {
        logic_physics[size_t(k)] += t.logic + t.physics;
        drawing[size_t(k)] += t.drawing;
        worst_logic_physics[size_t(k)] = std::max(worst_logic_physics[size_t(k)], t.logic + t.physics);
        worst_drawing[size_t(k)] = std::max(worst_drawing[size_t(k)], t.drawing);
    }
};

double worst_after(const std::array<double, kStepsAfterBurst + 1>& per_step) {
    return *std::max_element(per_step.begin() + 1, per_step.end());
}

void BM_HubBurst(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juegos");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    for (int s = 0; s < 240; ++s) g.step();  // the fresh stack lands
    G(g).abroeljuego = 0;                    // from now on the hub comes back from a mission

    StepStats stats;
    for (auto _ : state) {
        for (int f = 0; f < kFramesOfAMission; ++f) r.canvas().clear(eng::kBlack);
        // A return from the won mission of the bottom block: the hub restarts and shakes first.
        G(g).juegogano = g.first<controladormenu>()->block(kBurstSlot)->juego;
        g.restart_scene();
        for (int s = 0; s < kStepsBeforeBurst; ++s) {
            g.step();
            app::draw_frame(g, r);
        }
        double burst_step = 0;
        for (int k = 0; k <= kStepsAfterBurst; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (k == 0 && g.count<particulaclasica>() != 100) {
                state.SkipWithError("the block did not burst when it should have");
                return;
            }
            stats.add(k, g.timing());
            if (k == 0) burst_step = g.timing().logic + g.timing().physics;
        }
        // The benchmark's own time is the logic and physics of the burst step.
        state.SetIterationTime(burst_step);
    }
    const double n = double(state.iterations());
    auto us = [n](double seconds_sum) { return 1e6 * seconds_sum / n; };
    state.counters["burst_logic_physics_us"] = us(stats.logic_physics[0]);
    state.counters["burst_drawing_us"] = us(stats.drawing[0]);
    state.counters["after_logic_physics_us"] = us(worst_after(stats.logic_physics));
    state.counters["after_drawing_us"] = us(worst_after(stats.drawing));
    // The single slowest sample of each, which a busy machine inflates.
    state.counters["max_burst_drawing_us"] = 1e6 * stats.worst_drawing[0];
    state.counters["max_after_drawing_us"] = 1e6 * worst_after(stats.worst_drawing);
    state.counters["max_logic_physics_us"] =
        1e6 * std::max(stats.worst_logic_physics[0], worst_after(stats.worst_logic_physics));
}

}  // namespace

BENCHMARK(BM_HubBurst)->Unit(benchmark::kMicrosecond)->Iterations(10)->UseManualTime();
