#include "missions/mission38/agente.h"

#include <cmath>
#include <numbers>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission38/agente_little.h"
#include "missions/mission38/bottle_agte.h"
#include "missions/mission38/disparo_alien.h"
#include "missions/mission38/laser_38.h"
#include "missions/mission38/llave_38.h"
#include "missions/mission38/salida_38.h"

namespace {

struct Walk {
    double dx, dy, rotation;
};
// Indexed by `direccion`: he faces where he walks (his sprite looks down at rotation 0).
constexpr Walk kWalks[] = {{0, 1, 0}, {-1, 0, 90}, {0, -1, 180}, {1, 0, 270}};

}  // namespace

void agente::create() {
    set_timer(2, kStepSoundSteps);
    eng::BodyDef def;
    // Moved by position, yet he must meet the walls and be held back by a shut door.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    def.friction = 0;
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
}

void agente::timer(int index) {
    if (index == 0) {
        play_sound(game(), "snd_baja");
        invisible = 0;
    } else if (index == 2) {
        if (kit::play_runs(*this)) play_sound(game(), "snd_step_suave");
        set_timer(2, kStepSoundSteps);
    }
}

void agente::step() {
    if (!kit::play_runs(*this)) {
        anim_speed = 0;
        body().set_velocity(0, 0);
        return;
    }
    anim_speed = kAnimSpeed;
    const Walk& w = kWalks[direccion];
    // A push from a door must not carry him on once it is over: only his own steps move him.
    body().set_velocity(0, 0);
    body().set_position(x + w.dx * kWalkSpeed, y + w.dy * kWalkSpeed);
    body().set_rotation(w.rotation);
    alpha = invisible == 1 ? 0.5 : 1;
}

void agente::touch_press() {
    if (!kit::play_runs(*this)) return;
    play_sound(game(), "snd_click");
    direccion = (direccion + 1) % 4;
}

void agente::become(agente& form) {
    form.body().set_rotation(body().rotation());
    form.direccion = direccion;
    form.conllave = conllave;
    destroy();
}

void agente::shrink() {
    agente_little& small = *game().create<agente_little>(x, y);
    small.invisible = invisible;
    small.alpha = alpha;
    if (timer_left(0) > 0) small.set_timer(0, timer_left(0));
    small.set_timer(1, kSmallSteps);
    become(small);
}

void agente::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<bottle_agte>()) {
        play_sound(game(), "snd_armado1j6");
        const bool shrinking = other.shown_frame() == bottle_agte::kShrinkFrame;
        other.destroy();
        if (shrinking) {
            shrink();
        } else {
            invisible = 1;
            set_timer(0, kInvisibleSteps);
        }
    } else if (other.is<llave_38>()) {
        conllave = 1;
        other.destroy();
    } else if (other.is<solido>() || other.is<disparo_alien>() || other.is<laser_38>()) {
        // He dies once, however many deadly things he runs into in that step.
        if (kit::decided(gl)) return;
        play_sound(game(), "snd_muertej8");
        kit::raise_loss(gl);
    } else if (other.is<salida_38>()) {
        if (conllave == 1) kit::raise_win(gl);
    }
}

void agente::draw(eng::Canvas& c) {
    draw_self(c);
    if (conllave != 1) return;
    const double a = (angle - 90) * std::numbers::pi / 180;
    c.sprite("spr_llave", 0, x + kKeyReach * std::cos(a) * xscale, y - kKeyReach * std::sin(a) * yscale,
             xscale, yscale, angle, eng::kWhite, alpha);
}
