/*
 * Picks a random animation pace at creation, holding each frame some 7 to 12 steps.
 */
#include "missions/mission24/mur_vista.h"

#include "engine/game.h"
#include "engine/random.h"

void mur_vista::create() {
    anim_speed = game().rng().range(0.08, 0.15);
}
