/*
 * Runs the thrown axe from launch to breaking. create() only builds the body; the thrower then
 * gives the impulse and calls spin(). contact() counts knocks in golpes, step() breaks the axe
 * once there are enough, and removal() drops its copy and scatters the bits.
 */
#include "missions/mission35/proyectil1.h"

#include <string_view>

#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/armed_copy.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"
#include "kit/plain_effects.h"
#include "kit/play_state.h"
#include "missions/mission35/asteroid_j2.h"
#include "missions/mission35/jugador1j2.h"
#include "missions/mission35/moai.h"
#include "missions/mission35/plataforma_j2.h"
#include "missions/mission35/proyectil1_inv.h"
#include "missions/mission35/sensores_j35.h"

namespace {
constexpr std::string_view kBreakBits[] = {"spr_part_grisoscuro", "spr_astilla1", "spr_astilla2"};
}

void proyectil1::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    // A category of its own lets the viking's body leave the axe out of its mask: 0xFFFF without
    // 0x0100 is 0xFEFF.
    def.category = kCategory;
    def.friction = 0.5;
    def.restitution = 0.3;
    def.linear_damping = 0;
    def.bullet = true;
    set_body(game().physics().make_body(*this, def));
}

void proyectil1::spin() {
    body().set_angular_velocity(kSpin);
}

void proyectil1::step() {
    if (!kit::play_runs(*this)) return;
    kit::arm_when_clear<proyectil1_inv>(*this, game().first<jugador1j2>(), cree, copy_);
    // Several contacts can land between two steps, so golpes may jump from 9 to 11; an equality
    // test would miss that.
    if (golpes >= kBreaksAt) {
        destroy();
        return;
    }
    eng::Random& rng = game().rng();
    for (int k = 0; k < 2; ++k) {
        auto* spark = game().create<particulas_sinfisica>(x + rng.range(-kTrailSpread, kTrailSpread),
                                                          y + rng.range(-kTrailSpread, kTrailSpread));
        spark->set_sprite(&kit::pick_sprite(game(), kit::sprites::chispas));
    }
}

void proyectil1::contact(eng::Instance& other) {
    if (other.is<asteroid_j2>()) {
        play_sound(game(), "snd_explosion_8bit");
        // The bomb destroys itself in its own contact(); here the axe only takes a knock.
        golpes += 1;
    } else if (other.is<moai>() || other.is<plataforma_j2>() || other.is<solido>()) {
        play_sound(game(), "snd_hachapared");
        golpes += 1;
    } else if (other.is<lava_j35>()) {
        // Its breaking sound is heard once, from its removal.
        kit::burst<lava_sube>(*this, 20);
        destroy();
    } else if (other.is<borde>()) {
        play_sound(game(), "snd_balacactus");
        destroy();
    }
}

void proyectil1::removal() {
    // Without this the copy would stay behind after its axe and could still hurt the viking.
    kit::drop_copy(game(), copy_);
    kit::burst<particulasmaslentas>(
        *this, 50, [](particulasmaslentas& p) { p.set_sprite(&kit::pick_sprite(p.game(), kBreakBits)); });
    play_sound(game(), "snd_hachasedestruye");
}
