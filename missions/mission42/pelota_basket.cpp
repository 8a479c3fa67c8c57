/*
 * Throws a ball up and to the left, scores it and takes it away. Contacts note the entry sensor,
 * then the goal sensor, and count hits; the step turns too many hits into a fade, as a basket
 * does, and the fade ends in destroy. Leaving by either side destroys the ball at once.
 */
#include "missions/mission42/pelota_basket.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "kit/play_state.h"
#include "kit/sound_once.h"
#include "missions/mission42/player_42.h"
#include "missions/mission42/sensores_42.h"

namespace {
constexpr int kMission = 42;
constexpr double kBasket = 5;
constexpr int kBallShadowFrame = 1;  // frame 0 is a duck's
}  // namespace

void pelota_basket::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    def.mass = kMassKg;
    def.restitution = 0.6;
    def.friction = 0.3;
    def.linear_damping = 0;
    def.angular_damping = 0.2;
    def.bullet = true;
    set_body(game().physics().make_body(*this, def));
    // A ball made while play is stopped has its body but gets no throw.
    if (!kit::play_runs(*this)) return;
    eng::Game& g = game();
    play_sound(g, "snd_lanzarj2");
    body().apply_impulse(x, y, g.rng().range(-2.1, -1.9), g.rng().range(-1.6, -1.4));
    // A throw's spin: given all at once, since a torque would only act for the one step.
    body().apply_angular_impulse(g.rng().range(-5, 5) / 60.0);
}

void pelota_basket::step() {
    if (!kit::play_runs(*this)) return;
    if (x < kLeftEdge || x > kRightEdge) {
        destroy();
        return;
    }
    if (golpes >= kHitsToFade) reducir = 1;
    if (reducir == 1) {
        alpha -= kFade;
        if (alpha <= 0) destroy();
    }
}

void pelota_basket::contact(eng::Instance& other) {
    eng::Game& g = game();
    const bool runs = kit::play_runs(g);
    if (other.is<sensor_entrada_42>()) {
        puedoentrar = 1;
    } else if (other.is<sensor_gol_42>()) {
        // The entry sensor must have been touched first, and reducir, set below, stops a fading
        // ball from scoring again. Two baskets of 5 make 10.
        if (puedoentrar == 1 && reducir == 0 && entre == 0) {
            G(g).puntajej[kMission] += kBasket;
            play_sound(g, "snd_festejogol");
            reducir = 1;
        }
    } else if (other.is<player_42>()) {
        if (!runs) return;
        ++golpes;
        kit::play_if_quiet(g, "snd_golpepelota");
    } else if (other.is<superficie>()) {
        // Tested before solido, so this touch adds no hit towards the fade.
        if (runs) kit::play_if_quiet(g, "snd_palo");
    } else if (other.is<solido>()) {
        if (runs) kit::play_if_quiet(g, "snd_bounce");
        ++golpes;
    }
}

void pelota_basket::draw(eng::Canvas& c) {
    c.sprite("spr_sombrapersonas", kBallShadowFrame, x, kShadowLine, 0.5, 0.5, 0, eng::kWhite, 0.3);
    draw_self(c);
}
