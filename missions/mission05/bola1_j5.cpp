#include "missions/mission05/bola1_j5.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/play_state.h"
#include "kit/shadow.h"
#include "missions/mission05/sensorbolaj5.h"

namespace {
// Where the chain leaves the pulley block and where it meets the ball's eyelet.
constexpr double kChainFromPulley = 24;  // below the pulley block's position
constexpr double kEyeletAbove = 62;      // above the ball's centre
constexpr double kChainWidth = 16;
// The shadow on the ground at the hole darkens and spreads as the ball comes down: the drop reads
// at a glance even while the eye is on the digger.
constexpr kit::ShadowFade kShadowFade{
    .far_scale = 0.45, .near_scale = 1.0, .far_alpha = 0.15, .near_alpha = 0.5};
}  // namespace

void bola1_j5::create() {
    eng::Random& rng = game().rng();
    variablebajar = rng.range(15, 25);  // the first drop is the gentlest
    tiempobajar = rng.range(20, 100);
    // Moved by its position, yet it must meet the static sensors: a dynamic body without gravity.
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    set_timer(0, kTickSteps);
}

void bola1_j5::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this) && movimiento == -1) play_sound(game(), "snd_tictacj5");
    set_timer(0, kTickSteps);
}

void bola1_j5::step() {
    if (!kit::play_runs(*this)) return;
    if (movimiento == 1 && tiempobajar <= 0) y += variablebajar;
    if (movimiento == -1) y -= kRiseSpeed;
    if (tiempobajar > -1) tiempobajar -= 1;
    if (const auto* sills = game().first<sensorbolaj5_inf>(); sills && distance_to(*sills) > kRearmSound)
        puedosonarcaida = 1;
}

void bola1_j5::contact(eng::Instance& other) {
    if (other.is<sensorbolaj5_sup>())
        reach_top();
    else if (other.is<sensorbolaj5_inf>())
        reach_bottom();
}

void bola1_j5::reach_top() {
    movimiento = 1;
    puedolastimar = 1;
    if (puedosumarpunto == 1) {
        G(*this).puntajej[5] += 1;
        play_sound(game(), "snd_coin");
        puedosumarpunto = 0;
    }
}

void bola1_j5::reach_bottom() {
    movimiento = -1;
    eng::Random& rng = game().rng();
    variablebajar = rng.range(15, 40);
    tiempobajar = rng.range(50, 200);
    if (puedosonarcaida == 1) {
        play_sound(game(), "snd_bajoj5");
        puedosonarcaida = 0;
    }
    puedosumarpunto = 1;
}

void bola1_j5::draw(eng::Canvas& c) {
    const auto* pulley = game().first<sensorbolaj5_sup>();
    const auto* sills = game().first<sensorbolaj5_inf>();
    if (pulley && sills) draw_shadow(c, *pulley, *sills);
    if (pulley) draw_chain(c, *pulley);
    draw_self(c);
}

void bola1_j5::draw_shadow(eng::Canvas& c, const eng::Instance& pulley, const eng::Instance& sills) const {
    const eng::Rect box = bbox();
    const double from = pulley.bbox().b, to = sills.bbox().t - box.height();
    const double near = std::clamp((box.t - from) / (to - from), 0.0, 1.0);
    kit::draw_shadow(c, x, sills.y, kit::faded({.sprite = "spr_sombra_j5"}, kShadowFade, near));
}

void bola1_j5::draw_chain(eng::Canvas& c, const eng::Instance& pulley) const {
    const double top = pulley.y + kChainFromPulley;
    const double length = y - kEyeletAbove - top;
    if (length <= 0) return;
    const eng::Sprite& chain = game().sprites().get("spr_cadena_j5");
    // Cut from the bottom of the strip, so the links stay put against the eyelet as it drops.
    c.sprite_part(chain, 0, 0, chain.height - length, kChainWidth, length, pulley.x - kChainWidth / 2, top);
}
