// The cowboy's heaviest moment: a shot into a field of stones, each of which breaks into two more
// bullets, every bullet and stone bursting into 30 debris bodies as it ends. The field is all
// stones here (a real one has about a third), so the chain is as long as it can ever be. Every
// step of it must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/step_extremes.h"
#include "engine/physics.h"
#include "missions/mission07/jugador1j6.h"
#include "missions/mission07/piedraj6.h"

namespace {

constexpr int kStepsOfTheChain = 150;

void BM_CowboyStoneChain(benchmark::State& state) {
    const auto session = start_bench_session(state, "room_juego7");
    if (!session) return;
    eng::Game& g = session->game();
    eng::Renderer& r = session->renderer();
    StepExtremes extremes;
    bool warm = false;  // the first chain draws its debris art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        restart_in_play(g);
        for (int s = 0; s < 200; ++s) g.step();  // the gun loads and the field fills
        auto* cowboy = g.first<jugador1j6>();
        if (state.range(0) == 1) {
            for (const char* kind : {"creadordecosasj6", "barrilj6", "cactusj6", "piedraj6"})
                for (eng::Instance* i : g.all(g.kinds().get(kind))) i->destroy();
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 10; ++col)
                    g.create<piedraj6>(280 + col * 72, cowboy->y - 120 + row * 60);
        } else {
            // The real field: he fires along the lane with the most stones in it.
            double best = cowboy->y;
            int most = -1;
            for (double lane = 180; lane < 550; lane += 5) {
                int n = 0;
                for (piedraj6* p : g.all<piedraj6>()) n += p->bbox().t < lane + 5 && p->bbox().b > lane - 5;
                if (n > most) most = n, best = lane;
            }
            cowboy->body().set_position(cowboy->x, best);
        }
        g.push_input({eng::InputEvent::Type::press, 640, 360});
        g.push_input({eng::InputEvent::Type::release, 640, 360});
        state.ResumeTiming();
        for (int k = 0; k < kStepsOfTheChain; ++k) {
            g.step();
            app::draw_frame(g, r);
            if (warm) extremes.take(g);
        }
        warm = true;
    }
    extremes.report(state);
}
// 0: the field as the game fills it; 1: every thing in it a stone.
BENCHMARK(BM_CowboyStoneChain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
