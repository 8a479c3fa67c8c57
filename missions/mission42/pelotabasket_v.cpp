/*
 * Turns each ball at random to 0, 90 or 270 degrees, once, on creation.
 */
#include "missions/mission42/pelotabasket_v.h"

#include "engine/game.h"
#include "engine/random.h"

void pelotabasket_v::create() {
    angle = game().rng().choose({0.0, 90.0, 270.0});
}
