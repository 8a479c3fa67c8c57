/*
 * Walks the torch bearer between two turning points and, through repeating timers, makes the rain
 * and lightning that threaten him. Whether the torch burns is held only in the current sprite:
 * contact swaps it and starts the loss timer, and timer then raises the loss. The step also works
 * out the mission's score from the clock.
 */
#include "missions/mission39/jugador1j12.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/sprites.h"
#include "kit/mission_clocks.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission39/aguaj12.h"
#include "missions/mission39/rain_layers_j39.h"
#include "missions/mission39/rayoj12.h"

namespace {
constexpr int kLossTimer = 1, kRainTimer = 2, kLightningTimer = 3;
}

void jugador1j12::create() {
    eng::BodyDef def;
    // Dynamic without gravity, moved by setting his place: only a dynamic body reports the drops.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.category = rain_layers_j39::kBearer;
    def.mask = rain_layers_j39::kBearerMeets;
    set_body(game().physics().make_body(*this, def));
    set_timer(kRainTimer, 5);
    set_timer(kLightningTimer, 250);
}

bool jugador1j12::torch_alight() const {
    return sprite && sprite->name == kAlight;
}

void jugador1j12::timer(int index) {
    eng::Random& rng = game().rng();
    if (index == kRainTimer) {
        if (kit::play_runs(*this)) {
            // The first tick with play running also makes the opening flash; creelluviaini keeps
            // later ticks to a single drop.
            if (creelluviaini == 0) {
                game().create<rayoj12>(640, 360);
                creelluviaini = 1;
            }
            game().create<aguaj12>(rng.range(0, 1280), 0);
        }
        // Re-armed even while play is stopped, or the rain would not come back afterwards.
        set_timer(kRainTimer, rng.range(10, 15));
    } else if (index == kLightningTimer) {
        if (kit::play_runs(*this)) game().create<rayoj12>(640, 300);
        set_timer(kLightningTimer, rng.range(200, 400));
    } else if (index == kLossTimer) {
        // Only while the clock has not won: a drop in the last half second must not undo the win.
        kit::raise_loss(G(*this));
    }
}

void jugador1j12::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(*this)) {
        body().set_velocity(0, 0);
        body().set_position(direccion == 1 ? x + kWalk : x - kWalk, y);
        xscale = direccion == 1 ? 1 : -1;
        // Set outright rather than flipped, so several steps spent past the edge cannot turn him
        // back and forth.
        if (x > kRightTurn) direccion = 0;
        if (x < kLeftTurn) direccion = 1;
        anim_speed = kind().defaults.anim_speed;
    } else {
        anim_speed = 0;
    }
    gl.puntajeparcial = gl.puntajej[39];
    // With tiempo at 30 the score is 0, at 15 it is 5; without a clock the last score stands.
    if (auto* clock = game().first<reloj_juego39_ganador>())
        gl.puntajej[39] = 10 - std::round(clock->tiempo / 3);
}

void jugador1j12::contact(eng::Instance& other) {
    // The sprite change below makes this test fail for later drops, so they cannot restart the
    // delay.
    if (!other.is<aguaj12>() || !torch_alight()) return;
    set_timer(kLossTimer, kLossDelay);
    set_sprite(kOut);
}

void jugador1j12::touch_press() {
    if (!kit::play_runs(*this)) return;
    play_sound(game(), "snd_click");
    direccion = direccion == 1 ? 0 : 1;
}
