#pragma once
// What a mission's heaviest-moment benchmark reports: the worst step of logic and physics, the
// worst and mean drawing, and the most bodies in the world, over the steps it was shown.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/physics.h"

struct StepExtremes {
    double worst_logic_physics = 0, worst_drawing = 0, most_bodies = 0, drawing = 0, frames = 0;

    // After a step and its frame.
    void take(eng::Game& g) {
        const eng::StepTiming& t = g.timing();
        drawing += t.drawing;
        frames += 1;
        worst_logic_physics = std::max(worst_logic_physics, t.logic + t.physics);
        worst_drawing = std::max(worst_drawing, t.drawing);
        most_bodies = std::max(most_bodies, double(g.physics().raw().GetBodyCount()));
    }

    void report(benchmark::State& state) const {
        state.counters["worst_logic_physics_us"] = 1e6 * worst_logic_physics;
        state.counters["worst_drawing_us"] = 1e6 * worst_drawing;
        state.counters["mean_drawing_us"] = frames > 0 ? 1e6 * drawing / frames : 0;
        state.counters["most_bodies"] = most_bodies;
    }
};
