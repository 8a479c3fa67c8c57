// The invasion's heaviest moment: a ball fired at a bad character close to the cannon, so that the
// muzzle blast's 20 pieces and the 50 drops of the hit are on the field together. Every step of it
// must stay within the frame budget: logic + physics 2 ms and drawing 4 ms.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/frame.h"
#include "app/game_content.h"
#include "app/session.h"
#include "app/startup.h"
#include "core/globals.h"
#include "engine/physics.h"
#include "missions/mission17/buenoj17.h"
#include "missions/mission17/maloj17.h"

namespace {

constexpr int kStepsOfTheHit = 90;  // from the shot until the last drop has faded

void BM_InvasionShotAtTheGate(benchmark::State& state) {
    const std::string saves = (std::filesystem::temp_directory_path() / "brindavo_invasion_bench").string();
    app::Session session(app::SessionSettings{app::Display::headless, "en", 1, saves}, app::install_game);
    eng::Game& g = session.game();
    eng::Renderer& r = session.renderer();
    const std::string why = app::start_game(g, session.startup(), "room_juego17");
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    double worst_logic_physics = 0, worst_drawing = 0, most_bodies = 0, drawing = 0, frames = 0;
    bool warm = false;  // the first hit draws its effects' art for the first time: not a frame of play
    for (auto _ : state) {
        state.PauseTiming();
        g.restart_scene();
        G(g).tuto = 0;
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
            const eng::StepTiming& t = g.timing();
            if (!warm) continue;
            drawing += t.drawing;
            frames += 1;
            worst_logic_physics = std::max(worst_logic_physics, t.logic + t.physics);
            worst_drawing = std::max(worst_drawing, t.drawing);
            most_bodies = std::max(most_bodies, double(g.physics().raw().GetBodyCount()));
        }
        warm = true;
    }
    state.counters["worst_logic_physics_us"] = 1e6 * worst_logic_physics;
    state.counters["worst_drawing_us"] = 1e6 * worst_drawing;
    state.counters["mean_drawing_us"] = frames > 0 ? 1e6 * drawing / frames : 0;
    state.counters["most_bodies"] = most_bodies;
}
BENCHMARK(BM_InvasionShotAtTheGate)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
