#include "missions/mission07/field_j7.h"

#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"

namespace field_j7 {

namespace {
// Depth of a thing whose feet stand at y = 0; the field's nearest row stands at about 600.
constexpr int kFarDepth = 1000;
constexpr int kBurstPieces = 30;
}  // namespace

void stand(eng::Instance& thing) {
    thing.depth = kFarDepth - int(thing.bbox().b);
}

void burst(eng::Instance& thing, kit::SpriteSet chips) {
    eng::Game& g = thing.game();
    kit::burst<particulas>(thing, kBurstPieces,
                           [&](particulas& chip) { chip.set_sprite(&kit::pick_sprite(g, chips)); });
}

}  // namespace field_j7
