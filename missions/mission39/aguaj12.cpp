/*
 * Carries a raindrop from its sensor body to its end: the bearer or a solid bursts it into
 * particles, and only the bearer adds a sound.
 */
#include "missions/mission39/aguaj12.h"

#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "missions/mission39/jugador1j12.h"
#include "missions/mission39/rain_layers_j39.h"

void aguaj12::create() {
    eng::BodyDef def;
    // A sensor: it only reports what it falls on, so it never knocks the bearer aside.
    def.sensor = true;
    def.fixed_rotation = true;
    def.linear_damping = 0;
    def.category = rain_layers_j39::kDrop;
    def.mask = rain_layers_j39::kDropMeets;
    set_body(game().physics().make_body(*this, def));
}

void aguaj12::step() {
    // A drop that met nothing is removed here, or it would go on falling for good.
    if (y > 720) destroy();
}

void aguaj12::contact(eng::Instance& other) {
    if (other.is<jugador1j12>()) {
        play_sound(game(), "snd_aguaj1j12");
        splash();
    } else if (other.is<solido>()) {
        splash();
    }
}

void aguaj12::splash() {
    // The burst is made from this drop, so it comes before destroy.
    kit::burst<particulas>(*this, kSplash, [](particulas& p) { p.set_sprite("spr_part_blanca"); });
    destroy();
}
