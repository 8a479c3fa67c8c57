#pragma once
// What the things standing in the cowboy's field share: they stand on their feet, the nearer ones
// in front, and they break into a burst of their own debris.
#include <cstdint>

#include "engine/instance.h"
#include "kit/particle_sprites.h"

namespace field_j7 {

// Bullets meet everything but each other and the debris of the bursts: two bullets born on one
// spot would otherwise knock each other off course, and hundreds of chips would slow every shot.
inline constexpr uint16_t kBulletCategory = 0x0002;

// Draws nearer things (lower on the screen) over farther ones, and all of them behind the cowboy,
// his bullets and every effect.
void stand(eng::Instance& thing);

// A burst of 30 `particulas` over the thing's box, each dressed in a sprite picked from `chips`.
void burst(eng::Instance& thing, kit::SpriteSet chips);

}  // namespace field_j7
