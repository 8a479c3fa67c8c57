/*
 * Breaks a bottle into glass shards once the mission's score passes its number.
 */
#include "missions/mission19/botell_cowb.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"

void botell_cowb::step() {
    // Strictly greater: a score going from 3 to 5 breaks bottles 3 and 4.
    if (G(*this).puntajej[19] > minumero) destroy();
}

void botell_cowb::removal() {
    eng::Game& g = game();
    kit::burst<particulas>(*this, kShards, [&](particulas& shard) {
        shard.set_sprite(&kit::pick_sprite(g, kit::sprites::vidrios));
    });
    play_sound(g, "snd_bottlebreak");
}
