#include "missions/mission10/ranasalta.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/render/canvas.h"
#include "kit/body_effects.h"
#include "kit/debris_body.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission10/meta_j10.h"
#include "missions/mission10/troncoj10.h"

namespace {
// Tuned at 0.1 m a unit and no gravity: a full charge (150 N·s) throws the 1.1 kg frog off at
// about 23 units a step, and the air and water brake it (3 per second) to a landing some 415 units
// on, in under a second; every step of charge adds about 15 units.
constexpr double kMassKg = 1.1;
constexpr double kBrake = 3;

// White foam, so that it reads on the river; the round drop is twice as likely as the spray.
void dress_as_splash(particulas& drop) {
    static constexpr std::string_view kSplashes[] = {"spr_espuma1_j10", "spr_espuma1_j10", "spr_espuma2_j10"};
    drop.set_sprite(&kit::pick_sprite(drop.game(), kSplashes));
}
}  // namespace

void ranasalta::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kBrake;
    def.angular_damping = 0;
    // Splashes fly off it without jostling it: a nudged frog would count as a new landing.
    def.mask = uint16_t(0xFFFF & ~kit::kDebrisCategory);
    set_body(game().physics().make_body(*this, def));
}

double ranasalta::speed() const {
    return std::hypot(body().vx(), body().vy());
}

troncoj10* ranasalta::nearest_log() const {
    if (mascerca == 0) return nullptr;
    eng::Instance* log = game().find_id(mascerca);
    return log && log->is<troncoj10>() ? static_cast<troncoj10*>(log) : nullptr;
}

void ranasalta::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl) && quieta == 0 && lleguealameta == 0)
        body().set_rotation(body().rotation() + kTurn);
    yscale = xscale;
    fuerza = xscale <= 1 ? 1 - xscale : 0;
    if (lanzada == 1 && speed() < kInFlight) lanzada = 0;
    quieta = lanzada;
    if (speed() > kInFlight) {
        primertronco = 0;
        body().set_fixed_rotation(true);
    } else {
        body().set_fixed_rotation(false);
    }
    if (speed() < kSettling) body().set_velocity(body().vx() / 5, body().vy() / 5);
    if (lanzada == 1) xscale = 1 + speed() / 40;  // it looks bigger in the air
    frame = lanzada == 1 ? 1 : 0;                 // legs stretched out in a leap

    if (speed() < kAtRest) {
        if (troncoj10* log = game().nearest<troncoj10>(x, y)) {
            mascerca = log->id();
            if (distance_to(*log) == 0)
                land_on(*log);
            else
                flotar = 0;
        }
    }
    if (flotar == 0 && lleguealameta == 0) {
        play_sound(game(), "snd_splash");
        kit::raise_loss(gl);
        destroy();
        return;
    }
    if (speed() > 0.1) sonartronco = 1;
    const double from_start = eng::box_distance(bbox(), {kStartX, y, kStartX, y});
    gl.puntajej[10] = std::round(from_start / kUnitsPerPoint);
    kit::keep_score(gl, 10);
}

void ranasalta::land_on(troncoj10& log) {
    flotar = 1;
    body().set_position(log.x, log.y);
    if (sonartronco == 1 && primertronco == 0) {
        // Set onto the log first, so the splash covers a box of the frog's size centred on it.
        kit::burst<particulas>(*this, kLandingSplash, dress_as_splash);
        play_sound(game(), "snd_gota");
        sonartronco = 0;
    }
}

void ranasalta::contact(eng::Instance& other) {
    if (other.is<meta_j10>()) lleguealameta = 1;
}

void ranasalta::touch_hold() {
    quieta = 1;
    if (kit::play_runs(*this) && xscale > kFullSquash) xscale -= kChargeStep;
    if (troncoj10* log = nearest_log()) log->quieto = 1;
}

void ranasalta::touch_release() {
    if (kit::play_runs(*this) && lanzada == 0 && fuerza > 0) {
        play_sound(game(), "snd_lanzarj2");
        const double push = kJump * fuerza;
        body().apply_impulse(x, y, eng::lengthdir_x(push, angle), eng::lengthdir_y(push, angle));
        xscale = 1;
        lanzada = 1;
    }
    if (troncoj10* log = nearest_log()) log->quieto = 0;
}

void ranasalta::removal() {
    kit::burst<particulas>(*this, kSinkingSplash, dress_as_splash);
}

void ranasalta::draw(eng::Canvas& c) {
    // The higher it flies, the bigger it looks and the further and fainter its shadow falls.
    const double height = std::max(0.0, xscale - 1);
    const double offset = 5 + 70 * height;
    kit::draw_shadow(
        c, x, y,
        {.dx = offset, .dy = offset, .scale = 0.9, .angle = angle, .alpha = std::max(0.7, 1 - height)});
    draw_self(c);
}
