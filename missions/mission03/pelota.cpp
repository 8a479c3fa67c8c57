#include "missions/mission03/pelota.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "kit/confetti.h"
#include "kit/sound_once.h"
#include "missions/mission03/arco_j3.h"
#include "missions/mission03/jugador_obstaculo.h"
#include "missions/mission03/jugadorj1.h"
#include "missions/mission03/solidoj1.h"

namespace {
constexpr double kRise = 0.03, kFall = 0.04;  // scale per step going up and coming down
// The shadow stays on the grass as the ball rises: 100 units of drift per unit of growth.
constexpr double kShadowDrift = 100;
// A light, lively ball: a run-up kick sends it the length of the pitch, off the fence if need be,
// and it rolls on for a few seconds, so that a shot from the kick-off spot can reach the goal.
constexpr double kDensity = 0.05;
constexpr double kRestitution = 0.7;
constexpr double kDamping = 0.8;
}  // namespace

void pelota::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.density = kDensity;
    def.friction = 0.3;
    def.restitution = kRestitution;
    def.linear_damping = kDamping;
    def.angular_damping = 1;
    def.gravity_scale = 0;
    set_body(game().physics().make_body(*this, def));
}

void pelota::step() {
    lift_and_land();
    if (distance_to_border() > kBorderClearance) sonar = 1;
}

void pelota::lift_and_land() {
    const double speed = std::hypot(body().vx(), body().vy());
    if (speed > kLiftSpeed)
        xscale = std::min(kMaxLift, xscale + kRise);
    else if (xscale > 1)
        xscale = std::max(1.0, xscale - kFall);
    yscale = xscale;
    if (G(*this).sonido != 1) return;
    if (xscale > kLandingScale) {
        vaasonar = 1;
    } else if (xscale < kLandingScale && vaasonar == 1) {
        play_sound(game(), "snd_caepelota");
        vaasonar = 0;
    }
}

// The border is built of several pieces; the ball is as far from it as from the nearest one.
double pelota::distance_to_border() const {
    double nearest = std::numeric_limits<double>::infinity();
    for (const solidoj1* piece : game().all<solidoj1>()) nearest = std::min(nearest, distance_to(*piece));
    return nearest;
}

void pelota::contact(eng::Instance& other) {
    if (other.is<jugadorj1>()) {
        const double away = eng::point_direction(other.x, other.y, x, y);
        body().apply_impulse(x, y, eng::lengthdir_x(kKickImpulse, away),
                             eng::lengthdir_y(kKickImpulse, away));
        play_sound(game(), "snd_golpepelota");
    } else if (other.is<jugador_obstaculo>()) {
        if (opponent_touch_.begins(game())) kit::play_if_quiet(game(), "snd_tap");
    } else if (other.is<solidoj1>()) {
        if (sonar == 1) {
            play_sound(game(), "snd_bordespelota");
            sonar = 0;
        }
    } else if (other.is<palo_j3>()) {
        if (post_touch_.begins(game())) play_sound(game(), "snd_palo");
    } else if (other.is<arco_j3>()) {
        if (gol == 0) score_goal();
    }
}

void pelota::score_goal() {
    Globals& gl = G(*this);
    gl.puntajej[3] += 2;
    for (int k = 0; k < kConfettiPoints; ++k)
        kit::emit_confetti(game(), k * kConfettiSpacing, kConfettiY, kConfettiEach);
    if (gl.puntajej[3] < 10) set_timer(0, kKickOffDelay);
    play_sound(game(), "snd_festejogol");
    gol = 1;
}

void pelota::timer(int index) {
    if (index == 0) kick_off();
}

void pelota::kick_off() {
    eng::Random& rng = game().rng();
    if (jugadorj1* player = game().first<jugadorj1>()) {
        player->body().set_position(jugadorj1::kKickOffX, rng.range(kPitchTop, kPitchBottom));
        player->body().set_velocity(0, 0);
        player->body().set_rotation(0);
    }
    body().set_position(kKickOffX, rng.range(kPitchTop, kPitchBottom));
    body().set_velocity(0, 0);
    body().set_angular_velocity(0);
    gol = 0;
}

void pelota::draw(eng::Canvas& c) {
    c.sprite("spr_sombrapelotaj1", 0, x + (xscale - 1) * kShadowDrift, y + (yscale - 1) * kShadowDrift);
    draw_self(c);
}
