// The step's own cost against Box2D's: a pile of 100 touching bodies, split into logic, the
// physics layer around the solver, and the solver itself.
#include <benchmark/benchmark.h>

#include "engine/game.h"
#include "engine/instance.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace {

struct Crate : eng::Instance {
    int touches = 0;
    void contact(eng::Instance&) override { ++touches; }
};
struct Floor : eng::Instance {};

void build_pile(eng::Game& g) {
    g.kinds().add<Crate>("crate");
    g.kinds().add<Floor>("floor");
    g.scenes().add({"room_pile", "", nullptr});
    g.start("room_pile");
    auto* floor = g.create<Floor>(640, 700);
    eng::BodyDef fd;
    fd.type = eng::BodyDef::Type::Static;
    fd.shapes = {eng::Shape::box(1280, 40)};
    floor->set_body(g.physics().make_body(*floor, fd));
    for (int k = 0; k < 100; ++k) {
        auto* c = g.create<Crate>(240 + (k % 20) * 41, 660 - (k / 20) * 41);
        eng::BodyDef cd;
        cd.shapes = {eng::Shape::box(40, 40)};
        c->set_body(g.physics().make_body(*c, cd));
    }
    for (int k = 0; k < 120; ++k) g.step();  // let the pile settle into touching contacts
}

void BM_PileStep(benchmark::State& state) {
    eng::RecordingPlatform platform;
    eng::Game g(platform, 1);
    build_pile(g);
    double logic = 0, around_solver = 0, solver = 0;
    for (auto _ : state) {
        // Keep the pile awake so the solver does full work every step.
        for (auto* c : g.all<Crate>()) c->body().apply_local_impulse(0, -0.01);
        g.step();
        logic += g.timing().logic;
        solver += g.physics().solver_seconds();
        around_solver += g.timing().physics - g.physics().solver_seconds();
    }
    const double n = double(state.iterations());
    state.counters["logic_us"] = 1e6 * logic / n;
    state.counters["physics_layer_us"] = 1e6 * around_solver / n;
    state.counters["box2d_us"] = 1e6 * solver / n;
    state.counters["loop_over_box2d_pct"] = 100 * (logic + around_solver) / solver;
}
BENCHMARK(BM_PileStep)->Unit(benchmark::kMicrosecond);

}  // namespace
