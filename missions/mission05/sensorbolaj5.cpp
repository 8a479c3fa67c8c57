#include "missions/mission05/sensorbolaj5.h"

#include "engine/game.h"
#include "engine/physics.h"

void ball_path_end_j5::create() {
    set_sprite(sprite_name());
    anim_speed = 0;
    // Drawn over the ball, so the ball's eyelet tucks into the pulley and the slam reads on the sills.
    depth = -2;
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.sensor = true;
    set_body(game().physics().make_body(*this, def));
}
