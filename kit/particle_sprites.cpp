/*
 * Draws a name from the set with the game's generator, then looks up its sprite.
 */
#include "kit/particle_sprites.h"

#include "engine/game.h"
#include "engine/random.h"
#include "engine/render/sprites.h"

namespace kit {

const eng::Sprite& pick_sprite(eng::Game& g, SpriteSet set) {
    return g.sprites().get(g.rng().choose(set));
}

}  // namespace kit
