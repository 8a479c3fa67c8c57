#include "missions/mission04/avion1j11.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "kit/screen_wrap.h"
#include "kit/shadow.h"
#include "missions/mission04/agua.h"

namespace {
// Tuned with the scene's gravity of 14 m/s²: a held finger lifts the plane into a climb within a
// second; released, it coasts up for another second at most, arcs over and glides down, keeping
// half its speed for about a second, and sinks no faster than about 3 units a step, from which a
// push still pulls it up before the sea. The plane weighs 1.1 kg and the air takes a share of 0.8
// of its speed each second.
constexpr double kMassKg = 1.1;
constexpr double kAirDrag = 0.8;
// Pressed against the ceiling it scrapes along it no faster than it cruises, so that hugging the
// ceiling, where every skydiver comes in, is no sure way to meet them all.
constexpr double kFriction = 4;
constexpr double kBounce = 0.2;

// Its shadow on the sea: darkest just above the water, gone at the top of the sky.
constexpr double kShadowReach = 600;
constexpr double kShadowDarkest = 0.3;
}  // namespace

void avion1j11::create() {
    set_timer(3, 15);
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.friction = kFriction;
    def.restitution = kBounce;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void avion1j11::timer(int index) {
    if (index == 3) {
        if (kit::play_runs(*this)) play_sound(game(), "snd_heliceavionj11");
        set_timer(3, velocidadmotor);
    } else if (index == 4) {
        puedosonartecho = 1;
    }
}

void avion1j11::step() {
    Globals& gl = G(*this);
    // The push is given only while the world moves: pushes given to a frozen plane would pile up
    // and fire it off when play resumes.
    const bool pushed = avanzando == 1 && kit::play_runs(gl);
    if (pushed) {
        const double a = angle + kPushAboveNose;
        body().apply_impulse(x, y, eng::lengthdir_x(kPush, a), eng::lengthdir_y(kPush, a));
    }
    body().set_rotation(kTiltPerSpeed * body().vy());
    anim_speed = kind().defaults.anim_speed + std::hypot(body().vx(), body().vy()) / 5;
    velocidadmotor = avanzando == 1 ? kMotorFast : kMotorSlow;
    if (pushed) kit::trail_point(*this);
    kit::keep_score(gl, 4);
}

void avion1j11::contact(eng::Instance& other) {
    Globals& gl = G(*this);
    if (other.is<agua>()) {
        kit::raise_loss(gl);
        play_sound(game(), "snd_splash");
        kit::burst<gotaagua_42>(*this, kSplashDrops);
        destroy();
    } else if (other.is<solido>()) {
        if (y < kCeilingBelow && puedosonartecho == 1) {
            play_sound(game(), "snd_caepelota");
            puedosonartecho = 0;
            set_timer(4, kBumpQuiet);
        }
    }
}

void avion1j11::touch_hold() {
    if (!kit::play_runs(*this)) return;
    avanzando = 1;
    if (body().vx() > kHoldTurnMinSpeed && body().rotation() > kHoldTurnMaxRise)
        body().set_rotation(body().rotation() - kHoldTurn);
}

void avion1j11::touch_release() {
    // Whatever the freeze: a finger lifted while an overlay was up must not leave the propeller
    // pushing once play resumes.
    avanzando = 0;
}

void avion1j11::outside_scene() {
    kit::wrap_across(*this, kit::WrapFrom::right_side);
}

void avion1j11::draw(eng::Canvas& c) {
    if (const agua* sea = game().first<agua>()) {
        const double sea_top = sea->bbox().t;
        const kit::Shadow on_sea{.sprite = "spr_sombra_avion_j4", .dy = 6};
        const double near = kit::nearness(sea_top - y, kShadowReach);
        kit::draw_shadow(c, x, sea_top, kit::faded(on_sea, {.near_alpha = kShadowDarkest}, near));
    }
    draw_self(c);
}
