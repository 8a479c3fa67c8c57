// Armor's heaviest moment: a rocket struck down within reach, so that its burst, the swing and the
// tank's recoil from the next launch are drawn together. Every step of it must stay within the
// frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include "app/frame.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "engine/physics.h"
#include "missions/mission22/armaduraj22.h"
#include "missions/mission22/cohete_22.h"
#include "missions/mission22/tanquej22.h"

namespace {

constexpr int kStepsOfTheStrike = 60;  // from the swing until the burst has played out

void BM_ArmorStrikeAsTheTankFires(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego22");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first burst draws its art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        g.step();
        for (cohete_22* rocket : g.all<cohete_22>()) rocket->destroy();
        const armaduraj22& knight = *g.first<armaduraj22>();
        tanquej22& tank = *g.first<tanquej22>();
        auto* rocket = g.create<cohete_22>(tank.x, tank.y);
        rocket->body().set_position(knight.bbox().r + 40 + (rocket->x - rocket->bbox().l), rocket->y);
        // The next rocket leaves the barrel a few steps after the swing.
        tank.set_timer(0, 5);
        g.push_input({eng::InputEvent::Type::press, 640, 360});
        g.push_input({eng::InputEvent::Type::release, 640, 360});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheStrike; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
BENCHMARK(BM_ArmorStrikeAsTheTankFires)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
