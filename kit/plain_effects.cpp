/*
 * Gives the sprite-only effects their random look on creation and their motion and fade in each
 * step. Every step ends in fade_out, which may destroy the effect, so any movement comes before it
 * and its result can be ignored.
 */
#include "kit/plain_effects.h"

#include "engine/game.h"
#include "kit/fade.h"
#include "kit/particle_sprites.h"

using kit::fade_out;

namespace {
void scale_both(eng::Instance& i, double s) { i.xscale = i.yscale = s; }

// Both loose chips (stopped on their first frame by their kind): turned and sized at random.
void dress_loose_chip(eng::Instance& chip, double max_scale) {
    eng::Random& rng = chip.game().rng();
    scale_both(chip, rng.range(0.1, max_scale));
    chip.angle = rng.range(0, 360);
}
}  // namespace

void brillo::create() {
    scale_both(*this, game().rng().range(0.2, 1));
}
// From full opacity this lasts 20 steps.
void brillo::step() { fade_out(*this, 0.05); }

void particulas_tiro::step() { fade_out(*this, 0.04); }

void particulas_sinfisica::create() { dress_loose_chip(*this, 1.5); }
// Full opacity lasts 13 steps: 12 leave 0.04, and the next one ends it.
void particulas_sinfisica::step() { fade_out(*this, 0.08); }

void particulas_sinf_menor::create() { dress_loose_chip(*this, 1); }
void particulas_sinf_menor::step() { fade_out(*this, 0.08); }

void particula_sube::step() {
    y -= 6;
    // Up to 200 steps from full opacity, a climb of 1200 units, unless leaving the scene destroys
    // it first.
    fade_out(*this, 0.005);
}

void rastroavion::create() {
    static constexpr std::string_view kPuffs[] = {"spr_rastroavion1", "spr_rastroavion2"};
    eng::Random& rng = game().rng();
    // The kind is registered without a sprite, so the puff gets one here.
    set_sprite(&kit::pick_sprite(game(), kPuffs));
    xscale = rng.range(0.6, 1.4);
    yscale = rng.range(0.6, 1.4);
}
void rastroavion::step() { fade_out(*this, 0.05); }

void lava_sube::create() {
    static constexpr std::string_view kBubbles[] = {"spr_lava_sube1", "spr_lava_sube2"};
    eng::Random& rng = game().rng();
    angle = rng.range(0, 360);
    scale_both(*this, rng.range(0.7, 1.2));
    set_sprite(&kit::pick_sprite(game(), kBubbles));
}
void lava_sube::step() {
    // A fresh draw each step makes the rise uneven: 50 to 100 units over the 50 steps of a full
    // fade.
    y -= game().rng().range(1, 2);
    fade_out(*this, 0.02);
}
