/*
 * Describes one confetti type at creation and throws particles of it on request. The particle
 * system is made and destroyed through the game, while DemoControl keeps the pointer to it, and a
 * null pointer means there is none to draw on.
 */
#include "kit/confetti.h"

#include "engine/game.h"
#include "engine/render/sprites.h"

void DemoControl::create() {
    partTypeConfetti.sprite = &game().sprites().get("spr_confeti");
    partTypeConfetti.random_frame = true;
    partTypeConfetti.size_min = 0.4;
    partTypeConfetti.size_max = 1;
    partTypeConfetti.speed_min = 7;
    partTypeConfetti.speed_max = 8;
    partTypeConfetti.speed_incr = -0.3;
    partTypeConfetti.dir_min = 0;
    partTypeConfetti.dir_max = 360;
    partTypeConfetti.dir_wiggle = 30;
    partTypeConfetti.gravity = 0.5;
    partTypeConfetti.gravity_dir = 270;
    partTypeConfetti.orient_min = 0;
    partTypeConfetti.orient_max = 360;
    partTypeConfetti.orient_wiggle = 45;
    partTypeConfetti.orient_relative = false;
    partTypeConfetti.life_min = 100;
    partTypeConfetti.life_max = 360;
    build_system();
}

// A DemoControl placed in the scene has built its system at its creation; one that outlives scene
// changes builds a fresh one here.
void DemoControl::scene_start() {
    // Building over a live system would lose the only pointer through which it is destroyed here.
    if (!particles) build_system();
}

void DemoControl::build_system() {
    particles = &game().make_particle_system(kDepth);
}

void DemoControl::destroy_system() {
    // Both the scene's end and the instance's removal lead here, so a second call must find null
    // and do nothing.
    if (!particles) return;
    game().destroy_particle_system(*particles);
    particles = nullptr;
}

namespace kit {

void emit_confetti(eng::Game& g, double x, double y, int count) {
    DemoControl* control = g.first<DemoControl>();
    // Without a control, or between scenes, the request is dropped.
    if (!control || !control->particles) return;
    control->particles->emit(control->partTypeConfetti, x, y, count, g.rng());
}

}  // namespace kit
