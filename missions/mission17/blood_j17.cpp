/*
 * Gives each particle of the burst its own pick from the first two blood sprites, through the
 * shot's game.
 */
#include "missions/mission17/blood_j17.h"

#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"

void bleed_j17(eng::Instance& shot) {
    const kit::SpriteSet drops = kit::SpriteSet(kit::sprites::sangre).first(2);
    kit::burst<particulas>(shot, 50,
                           [&](particulas& p) { p.set_sprite(&kit::pick_sprite(shot.game(), drops)); });
}
