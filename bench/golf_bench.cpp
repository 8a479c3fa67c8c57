// Golf's busiest stretch: a ball splashing down, the holed platform sinking with the view shaking,
// then the next one rising out of the water with drops running off it, a cloud crossing. Every
// step of it must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/mission06_globals.h"
#include "missions/mission06/nube_42.h"
#include "missions/mission06/plataforma_42.h"

namespace {

constexpr int kLongestCycle = 400;  // steps from a hole to the next platform at rest, with margin

void BM_GolfPlatformCycle(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego6");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    G(g).tuto = 0;
    // The course as it stands is drawn before measuring; platform kinds still unseen stay cold.
    for (int s = 0; s < 240; ++s) {
        g.step();
        app::draw_frame(g, r);
    }
    double sum_lp = 0, sum_draw = 0, worst_lp = 0, worst_draw = 0, worst_draw_cold = 0;
    long measured = 0;
    bool first_cycle = true;
    for (auto _ : state) {
        G(g).puntajej[6] = 0;
        if (!g.exists<nube_42>()) g.create<nube_42>(900, 100);
        // A ball dropped into the water at the foot of the platform splashes as the cycle starts.
        for (bolagolf_42* b : g.all<bolagolf_42>())
            if (b->lanzada == 0) b->body().set_position(420, 430);
        M6(g).bajar = 1;
        double cycle_lp = 0;
        for (int s = 0; s < kLongestCycle; ++s) {
            g.step();
            app::draw_frame(g, r);
            const eng::StepTiming& t = g.timing();
            cycle_lp += t.logic + t.physics;
            sum_lp += t.logic + t.physics;
            sum_draw += t.drawing;
            worst_lp = std::max(worst_lp, t.logic + t.physics);
            // A platform kind seen for the first time is rasterised when it is first drawn.
            (first_cycle ? worst_draw_cold : worst_draw) =
                std::max(first_cycle ? worst_draw_cold : worst_draw, t.drawing);
            ++measured;
            const plataforma_42* p = g.first<plataforma_42>();
            if (s > 30 && p && p->movimiento == 0) break;
        }
        state.SetIterationTime(cycle_lp);
        first_cycle = false;
    }
    state.counters["mean_logic_physics_us"] = 1e6 * sum_lp / double(measured);
    state.counters["mean_drawing_us"] = 1e6 * sum_draw / double(measured);
    state.counters["max_logic_physics_us"] = 1e6 * worst_lp;
    state.counters["max_drawing_us"] = 1e6 * worst_draw;
    state.counters["max_drawing_first_cycle_us"] = 1e6 * worst_draw_cold;
}

}  // namespace

BENCHMARK(BM_GolfPlatformCycle)->Unit(benchmark::kMicrosecond)->Iterations(10)->UseManualTime();
