#include "kit/body_effects.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "kit/debris_body.h"
#include "kit/effect_helpers.h"
#include "kit/fade.h"
#include "kit/particle_sprites.h"

using kit::DebrisBody;
using kit::fade_out;

namespace {
// A rock-sized piece that an impulse of 2 throws up to about 90 units before it has faded.
constexpr DebrisBody kChunk{.side = 14, .mass = 0.1, .damping = 1};
// A light spark: the creators' extra push of about 0.1 sends it some 60 units.
constexpr DebrisBody kSpark{.side = 10, .mass = 0.008, .damping = 1.5};
// A splash's push of 0.02 scatters its drops some 40 units.
constexpr DebrisBody kDrop{.side = 8, .mass = 0.002, .damping = 0.5};
// Heavy enough that its kick of 20 N·s throws it a couple of hundred units up, not off the world.
constexpr DebrisBody kDeathChip{.side = 16, .mass = 1, .damping = 0.2, .angular_damping = 1};

void turn_body_at_random(eng::Instance& e) { e.body().set_rotation(e.game().rng().range(0, 360)); }
}  // namespace

void particulas::create() {
    xscale = yscale = game().rng().range(0.7, 1);
    kit::give_debris_body(*this, kChunk);
    turn_body_at_random(*this);
    kit::random_impulse(*this, 2);
}
void particulas::step() { fade_out(*this, 0.04); }

void particulaclasica::create() {
    kit::give_debris_body(*this, kSpark);
    turn_body_at_random(*this);
    kit::random_impulse(*this, 0.01);
}
void particulaclasica::step() { fade_out(*this, 0.02); }

void particulasfondo::create() {
    DebrisBody behind = kChunk;
    behind.hits_scene = false;
    kit::give_debris_body(*this, behind);
    kit::random_impulse(*this, 2);
}
void particulasfondo::step() { fade_out(*this, 0.04); }

void particulaslentas::create() {
    kit::give_debris_body(*this, kChunk);
    kit::random_impulse(*this, 0.2);
}
void particulaslentas::step() { fade_out(*this, 0.04); }

void gotaagua_42::create() {
    kit::give_debris_body(*this, kDrop);
    kit::random_impulse(*this, 0.02);
}
void gotaagua_42::step() { fade_out(*this, 0.04); }

void particulasmaslentas::create() {
    kit::give_debris_body(*this, kChunk);
    turn_body_at_random(*this);
    kit::random_impulse(*this, 0.1);
}
void particulasmaslentas::step() { fade_out(*this, 0.04); }

void particula_muerte::create() {
    static constexpr std::string_view kChips[] = {"spr_particula_muerte1", "spr_particula_muerte2"};
    set_sprite(&kit::pick_sprite(game(), kChips));
    kit::give_debris_body(*this, kDeathChip);
    body().apply_impulse(0, 0, game().rng().range(-20, 20), -20);
}
