/*
 * Fixed sensors report the ball's arrival without blocking it; the ball turns itself round.
 */
#include "missions/mission05/sensorbolaj5.h"

#include "core/surfaces.h"
#include "engine/game.h"

void ball_path_end_j5::create() {
    give_static_body(*this, /*sensor=*/true);
}
