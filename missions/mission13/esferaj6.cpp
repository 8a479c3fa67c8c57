/*
 * Launches the ball up and to the left, holds it on a diagonal at a slowly growing speed while
 * play runs, answers hits on paddle and rim with a ring and a sound, and reports a loss once it
 * leaves the scene.
 */
#include "missions/mission13/esferaj6.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "kit/diagonal_ball.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission13/tablaroja.h"

void esferaj6::create() {
    kit::give_diagonal_ball_body(*this);
    body().apply_impulse(x, y, -3, -2);
    game().rings().add(x, y, eng::RingEffects::Size::large);
}

void esferaj6::step() {
    if (!kit::play_runs(*this)) return;
    // Uses the speed from before this step's rise: the first step of play runs at 4, the
    // hundred-and-first at 5. A freeze returns earlier, so the speed does not grow during it.
    kit::keep_on_diagonal(body(), velocidad);
    velocidad += kSpeedUp;
    kit::leave_glint(*this);
}

void esferaj6::contact(eng::Instance& other) {
    eng::Game& g = game();
    if (other.is<tablaroja>()) {
        g.rings().add(x, y, eng::RingEffects::Size::small);
        play_sound(g, "snd_golpepelota");
    } else if (other.is<borde>()) {
        g.rings().add(x, y, eng::RingEffects::Size::small);
        play_sound(g, "snd_click");
    }
}

void esferaj6::outside_scene() {
    kit::raise_loss(G(*this));
}

void esferaj6::draw(eng::Canvas& c) {
    // The light comes from the top left, as on the boards and the paddle.
    kit::draw_shadow(c, x, y, {.dx = 6, .dy = 8, .scale = 0.3, .alpha = 0.35});
    draw_self(c);
}
