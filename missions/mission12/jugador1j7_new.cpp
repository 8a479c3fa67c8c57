#include "missions/mission12/jugador1j7_new.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission12/cono_19.h"
#include "missions/mission12/meta_j12.h"
#include "missions/mission12/pared.h"

namespace {
// Tuned at 0.1 m a unit and no gravity: the push of 150 N on a 1 kg car braked by 3.5 per second
// gives a top speed of about 7 units a step, nine tenths of it within two thirds of a second, so a clean lap
// of the track takes some seven seconds and five laps leave a player a third of the minute to spare for bumps
// and missed turns.
constexpr double kMassKg = 1;
constexpr double kBrake = 3.5;
// It slides along a wall it drives into rather than sticking to it.
constexpr double kFriction = 0.1;

constexpr const char* kIdling = "snd_motorauto1";
constexpr const char* kRevving = "snd_motorauto2";

void keep_looping(eng::Game& g, const char* on, const char* off) {
    if (!g.sounds().playing(on)) play_sound(g, on, /*loop=*/true);
    if (g.sounds().playing(off)) g.sounds().stop(off);
}
}  // namespace

void jugador1j7_new::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kBrake;
    def.friction = kFriction;
    def.restitution = 0;
    // It only ever turns by its own rule: a bump must not spin it off its line.
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void jugador1j7_new::step() {
    Globals& gl = G(*this);
    if (avanzando == 0 && comenzo == 1) {
        body().set_rotation(body().rotation() - rotacion);
        body().set_velocity(0, 0);
    }
    // Pushed only while the world moves: a frozen world keeps the forces it is given and would
    // fire the car off when play resumes.
    if (avanzando == 1 && kit::play_runs(gl))
        body().apply_force(x, y, eng::lengthdir_x(kPush, angle), eng::lengthdir_y(kPush, angle));
    if (x > kRightBeyond) listoderecha = 1;
    if (y < kTopAbove) listoarriba = 1;
    if (x < kLeftBeyond) listoizquierda = 1;
    run_motor();
    kit::keep_score(gl, 12);
}

void jugador1j7_new::run_motor() {
    // Frozen, the master controller silences both motors.
    if (G(*this).sonido == 1 && kit::play_runs(*this)) {
        if (avanzando == 1)
            keep_looping(game(), kRevving, kIdling);
        else
            keep_looping(game(), kIdling, kRevving);
    }
}

void jugador1j7_new::timer(int index) {
    if (index == 2) puedosonar = 1;
}

void jugador1j7_new::bump() {
    if (puedosonar == 0) return;
    play_sound(game(), "snd_caepelota");
    puedosonar = 0;
    set_timer(2, kBumpQuiet);
}

void jugador1j7_new::contact(eng::Instance& other) {
    if ((other.is<pared>() && kit::play_runs(*this)) || other.is<cono_19>()) {
        bump();
    } else if (other.is<meta_j12>()) {
        if (listoderecha == 1 && listoarriba == 1 && listoizquierda == 1) {
            Globals& gl = G(*this);
            gl.puntajej[12] += kPointsPerLap;
            play_sound(game(), "snd_recarga1j2");
            listoderecha = listoarriba = listoizquierda = 0;
        }
    }
}

void jugador1j7_new::touch_hold() {
    if (!kit::play_runs(*this)) return;
    avanzando = 1;
    comenzo = 1;
}

void jugador1j7_new::touch_release() {
    avanzando = 0;
}

void jugador1j7_new::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y, {.dx = 5, .dy = 7, .scale = 1.1, .angle = angle, .alpha = 0.6});
    draw_self(c);
}
