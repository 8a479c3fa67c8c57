#include "missions/mission05/sensorbolaj5.h"

#include "core/surfaces.h"
#include "engine/game.h"

void ball_path_end_j5::create() {
    set_sprite(sprite_name());
    anim_speed = 0;
    // Drawn over the ball, so the ball's eyelet tucks into the pulley and the slam reads on the sills.
    depth = -2;
    give_static_body(*this, /*sensor=*/true);
}
