/*
 * Runs the tennis ball. create() gives it a body and a first push, step() keeps it on its diagonal
 * while play runs, and contact() decides what a touch means. The last two share sumo, so that one
 * return scores one point.
 */
#include "missions/mission01/bola_tenis.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/diagonal_ball.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/sensor_perder_j1.h"
#include "kit/sound_once.h"
#include "missions/mission01/jugadortenis.h"
#include "overlays/win_overlay.h"

void bola_tenis::create() {
    kit::give_diagonal_ball_body(*this);
    // The serve goes left, and up or down at random.
    body().apply_impulse(x, y, -3, game().rng().choose({-2.0, 2.0}));
    game().rings().add(x, y, eng::RingEffects::Size::large);
}

void bola_tenis::step() {
    if (!kit::play_runs(*this)) return;
    eng::Game& g = game();
    kit::keep_on_diagonal(body(), velocidad);
    // Over 100 steps of play this adds 0.7.
    velocidad += kSpeedUp;
    if (!g.exists<win>()) kit::leave_glint(*this);
    const jugadortenis* player = g.first<jugadortenis>();
    // Cleared by distance, not at the end of a touch, so a ball still close to the player cannot
    // score twice. With no player, sumo keeps its value.
    if (player && distance_to(*player) > kRearmDistance) sumo = 0;
}

void bola_tenis::contact(eng::Instance& other) {
    eng::Game& g = game();
    Globals& gl = G(*this);
    if (other.is<sensor_perder_j1>()) {
        kit::raise_loss(gl);
        destroy();
    } else if (other.is<jugadortenis>()) {
        g.rings().add(x, y, eng::RingEffects::Size::small);
        kit::play_if_quiet(g, "snd_raqueta1");
        if (sumo == 0) {
            gl.puntajej[1] += 1;
            sumo = 1;
        }
    } else if (other.is<solido>()) {
        g.rings().add(x, y, eng::RingEffects::Size::small);
        play_sound(g, "snd_golpepelota");
    }
}
