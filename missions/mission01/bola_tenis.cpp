#include "missions/mission01/bola_tenis.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "kit/sound_once.h"
#include "missions/mission01/jugadortenis.h"
#include "missions/mission01/sensor_perder_j1.h"
#include "overlays/win_overlay.h"

namespace {
constexpr double kGlintSpread = 32;

// Bounces only ever turn the ball round: it keeps the sign of each axis and the common speed.
double along_sign(double v, double speed) {
    return v < 0 ? -speed : speed;
}
}  // namespace

void bola_tenis::create() {
    eng::BodyDef def;
    // Its speed is set every step, so nothing may slow it: no gravity, no damping, no friction,
    // and walls that give back all of it. A bullet, for the rallies near a minute.
    def.gravity_scale = 0;
    def.linear_damping = 0;
    def.angular_damping = 0;
    def.friction = 0;
    def.restitution = 1;
    def.density = 1;
    def.fixed_rotation = true;
    def.bullet = true;
    def.shapes = {eng::Shape::circle(0)};
    set_body(game().physics().make_body(*this, def));
    body().apply_impulse(x, y, -3, game().rng().choose({-2.0, 2.0}));
    game().rings().add(x, y, eng::RingEffects::Size::large);
}

void bola_tenis::step() {
    if (!kit::play_runs(*this)) return;
    eng::Game& g = game();
    body().set_velocity(along_sign(body().vx(), velocidad), along_sign(body().vy(), velocidad));
    velocidad += kSpeedUp;
    if (!g.exists<win>() && g.rng().choose({0, 1, 2, 3}) == 1) {
        const double gx = g.rng().range(x - kGlintSpread, x + kGlintSpread);
        const double gy = g.rng().range(y - kGlintSpread, y + kGlintSpread);
        g.create<brillo>(gx, gy);
    }
    const jugadortenis* player = g.first<jugadortenis>();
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
