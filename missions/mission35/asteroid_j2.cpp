/*
 * Floats a bomb between an upper and a lower marker and ends the mission when an axe touches it.
 * Each step eases the speed toward the direction held in haciaarriba and only then measures the
 * markers, so a turn shows from the next step on.
 */
#include "missions/mission35/asteroid_j2.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/animated_effects.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "kit/play_state.h"
#include "missions/mission35/proyectil1.h"
#include "missions/mission35/sensores_j35.h"

void asteroid_j2::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(0)};
    // Floated by the game's hand alone: gravity does not pull it and an axe does not push it off
    // its line, it goes up at the first touch.
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
    body().set_rotation(game().rng().range(0, 360));
    // Asked here and not in a constructor, where the derived class's answer could not be reached
    // yet.
    haciaarriba = sets_out_upwards();
}

void asteroid_j2::step() {
    if (kit::play_runs(*this)) {
        const double toward = haciaarriba == 1 ? -kTopSpeed : kTopSpeed;
        const double vy = body().vy();
        // Up is negative. After a turn at the top the speed climbs from -5 by 0.5 a step, so the
        // bomb stops after 10 steps and reaches 5 after 20; min and max keep it from passing that.
        body().set_velocity(0,
                            vy < toward ? std::min(vy + kSpeedUp, toward) : std::max(vy - kSpeedUp, toward));
        body().set_rotation(body().rotation() + kTurn);
    }
    for (const eng::Instance* top : game().all<sensor1asteroid>())
        if (distance_to(*top) == 0) haciaarriba = 0;
    for (const eng::Instance* bottom : game().all<sensor2asteroid>())
        if (distance_to(*bottom) == 0) haciaarriba = 1;
}

void asteroid_j2::contact(eng::Instance& other) {
    if (!other.is<proyectil1>()) return;
    eng::Random& rng = game().rng();
    for (int k = 0; k < kSmokePuffs; ++k) {
        auto* puff = game().create<humo_mesa>(rng.range(100, 1180), rng.range(100, 620));
        puff->set_sprite(&kit::pick_sprite(game(), kit::SpriteSet(kit::sprites::humos).first(2)));
    }
    auto* blast = game().create<explosion>(x, y);
    blast->xscale = blast->yscale = 2;
    kit::raise_loss(G(*this));
    destroy();
}
