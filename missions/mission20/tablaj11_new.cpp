#include "missions/mission20/tablaj11_new.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/effect_helpers.h"
#include "missions/mission20/aljibe_inf.h"
#include "missions/mission20/avion1j11_new_new.h"
#include "missions/mission20/fuegocasa.h"

namespace {
// Light beside the plane, so it swings out behind it in a climb and trails in a glide without
// holding the plane down; it stays upright, so it never spills on its own.
constexpr double kMassKg = 0.2;
constexpr double kAirDrag = 0.3;
// The water thrown on the fire: a pair of drops one time in four, a big single drop otherwise.
constexpr double kPairChance = 0.25;
}  // namespace

void tablaj11_new::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void tablaj11_new::step() {
    if (!game().exists<avion1j11_new_new>()) {
        destroy();
        return;
    }
    frame = lleno;
}

void tablaj11_new::contact(eng::Instance& other) {
    if (other.is<aljibe_inf>()) {
        if (lleno == 1) return;
        play_sound(game(), "snd_splash");
        lleno = 1;
    } else if (other.is<fuegocasa>()) {
        if (lleno == 0) return;
        G(*this).puntajej[20] += 1;
        kit::burst<particulas_tiro>(*this, kSplashDrops, [](particulas_tiro& drop) {
            eng::Game& g = drop.game();
            drop.set_sprite(g.rng().range(0, 1) < kPairChance ? "spr_salpicadura2" : "spr_salpicadura1");
        });
        play_sound(game(), "snd_apagar");
        play_sound(game(), "snd_gota");
        lleno = 0;
    }
}
