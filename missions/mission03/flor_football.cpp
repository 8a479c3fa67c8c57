/*
 * Picks a random animation speed, so that flowers rarely nod in step.
 */
#include "missions/mission03/flor_football.h"

#include "engine/game.h"

void flor_football::create() {
    anim_speed = game().rng().range(0.03, 0.08);
}
