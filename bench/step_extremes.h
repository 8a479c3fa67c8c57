#pragma once
// What a mission's heaviest-moment benchmark reports: the worst and mean step of logic and physics,
// the worst and mean drawing, and the most bodies and instances in the world, over the steps it was
// shown.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/physics.h"

struct StepExtremes {
    double worst_logic_physics = 0, worst_drawing = 0, logic_physics = 0, drawing = 0, frames = 0;
    double most_bodies = 0, most_instances = 0;

    // After a step and its frame.
    void take(eng::Game& g) {
        const eng::StepTiming& t = g.timing();
        logic_physics += t.logic + t.physics;
        drawing += t.drawing;
        frames += 1;
        worst_logic_physics = std::max(worst_logic_physics, t.logic + t.physics);
        worst_drawing = std::max(worst_drawing, t.drawing);
        most_bodies = std::max(most_bodies, double(g.physics().raw().GetBodyCount()));
        most_instances = std::max(most_instances, double(g.all().size()));
    }

    void report(benchmark::State& state) const {
        state.counters["worst_logic_physics_us"] = 1e6 * worst_logic_physics;
        state.counters["mean_logic_physics_us"] = frames > 0 ? 1e6 * logic_physics / frames : 0;
        state.counters["worst_drawing_us"] = 1e6 * worst_drawing;
        state.counters["mean_drawing_us"] = frames > 0 ? 1e6 * drawing / frames : 0;
        state.counters["most_bodies"] = most_bodies;
        state.counters["most_instances"] = most_instances;
    }
};
