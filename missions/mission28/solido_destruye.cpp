/*
 * Removes itself when a skeleton on its right touches it, and its removal throws out the rubble.
 */
#include "missions/mission28/solido_destruye.h"

#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/particle_sprites.h"
#include "missions/mission28/skeleton_28.h"

void solido_destruye::contact(eng::Instance& other) {
    // With the wall at x 300, a skeleton at 340 breaks it and one at 260 does not.
    if (other.is<skeleton_28>() && x < other.x) destroy();
}

void solido_destruye::removal() {
    kit::burst<particulasmaslentas>(*this, kRubble, [](particulasmaslentas& chip) {
        chip.set_sprite(&kit::pick_sprite(chip.game(), kit::sprites::piedras));
    });
}
