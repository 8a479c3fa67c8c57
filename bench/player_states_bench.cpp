// The states a player sees, each on its own, stepped and drawn every frame with the software
// renderer as a window run does: a mission's briefing, its play (driven by the mission's bot, so
// that it is not lost in the first second), the win and lose overlays, the pause dialog, the reset
// and rate screens and the champion panel. Budget per frame: logic + physics within 2 ms, drawing
// within 4 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/frame.h"
#include "app/session.h"
#include "core/globals.h"
#include "core/scene_groups.h"
#include "tests/missions/mission01_bot.h"
#include "tests/missions/mission_fixture.h"

namespace {

// The game with a headless renderer of its own, brought into one state before it is measured.
struct Stage {
    explicit Stage(const std::string& scene) : run(scene, 1) {
        renderer = eng::Renderer::headless(run.game().sprites(), run.game().assets().font_paths());
    }
    app::SdlSubsystems sdl{dummy_drivers()};
    missiontest::MissionRun run;
    std::unique_ptr<eng::Renderer> renderer;
    std::function<void(missiontest::MissionRun&)> each_step = [](missiontest::MissionRun&) {};

    static uint32_t dummy_drivers() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return SDL_INIT_VIDEO;
    }
};

using Setup = std::function<void(Stage&)>;

// The kind whose instance shows the state is on screen ("" for play: nothing but the mission).
struct StateDef {
    const char* name;
    Setup setup;
    const char* shown_by;
};

void in_play(Stage& s) {
    s.run.dismiss_briefing();
    s.each_step = [bot = mission01bot::TennisBot(s.run)](missiontest::MissionRun& r) mutable { bot(r); };
    for (int i = 0; i < 60; ++i) {
        s.each_step(s.run);
        s.run.step();
    }
}

// The overlays come down over play as the mission's own end brings them: the flag set, then time
// for the panel to slide in and type.
void ended(Stage& s, double Globals::*flag) {
    in_play(s);
    s.each_step = [](missiontest::MissionRun&) {};
    s.run.globals().*flag = 1;
    s.run.step(150);
}

const StateDef kStates[] = {
    {"briefing", [](Stage& s) { s.run.step(150); }, "titulo_tuto"},
    {"play", in_play, ""},
    {"win", [](Stage& s) { ended(s, &Globals::ganar); }, "win"},
    {"lose", [](Stage& s) { ended(s, &Globals::perder); }, "lose"},
    {"pause",
     [](Stage& s) {
         in_play(s);
         s.each_step = [](missiontest::MissionRun&) {};
         s.run.game().push_input({eng::InputEvent::Type::key_back, 0, 0});
         s.run.step(90);
     },
     "que_quieres_hacer"},
    {"reset",
     [](Stage& s) {
         s.run.game().goto_scene(std::string(bv::kRoomReset));
         s.run.step(200);
     },
     "resetear"},
    {"rate",
     [](Stage& s) {
         s.run.game().goto_scene(std::string(bv::kRoomRate));
         s.run.step(200);
     },
     "ratear"},
    {"champion",
     [](Stage& s) {
         s.run.game().goto_scene(std::string(bv::kRoomHub));
         s.run.step();
         s.run.globals().ganados = s.run.globals().totales;
         s.run.step(200);
     },
     "ganotodo"},
};

const char* scene_of(const std::string& state) {
    if (state == "reset" || state == "rate" || state == "champion") return "room_menu";
    return "room_juego1";
}

void BM_PlayerSees(benchmark::State& state, const StateDef& def) {
    Stage stage(scene_of(def.name));
    def.setup(stage);
    eng::Game& g = stage.run.game();
    const bool shown =
        *def.shown_by ? stage.run.first(def.shown_by) != nullptr : G(g).algo == 0 && !stage.run.ended();
    if (!shown) {
        state.SkipWithError("the state did not come about");
        return;
    }
    // The art is rasterised at its first frame, which start-up measures; here the state as it lasts.
    app::draw_frame(g, *stage.renderer);
    double logic = 0, physics = 0, drawing = 0, worst_logic_physics = 0, worst_drawing = 0;
    for (auto _ : state) {
        stage.each_step(stage.run);
        g.step();
        app::draw_frame(g, *stage.renderer);
        const eng::StepTiming& t = g.timing();
        logic += t.logic;
        physics += t.physics;
        drawing += t.drawing;
        worst_logic_physics = std::max(worst_logic_physics, t.logic + t.physics);
        worst_drawing = std::max(worst_drawing, t.drawing);
    }
    const double n = double(state.iterations());
    state.counters["logic_us"] = 1e6 * logic / n;
    state.counters["physics_us"] = 1e6 * physics / n;
    state.counters["drawing_us"] = 1e6 * drawing / n;
    state.counters["worst_logic_physics_us"] = 1e6 * worst_logic_physics;
    state.counters["worst_drawing_us"] = 1e6 * worst_drawing;
    state.SetLabel(g.scene_name() + (G(g).ganar || G(g).perder ? ", ended" : ""));
}

const bool kRegistered = [] {
    for (const StateDef& def : kStates)
        benchmark::RegisterBenchmark((std::string("BM_PlayerSees/") + def.name).c_str(), BM_PlayerSees, def)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.5);
    return true;
}();

}  // namespace
