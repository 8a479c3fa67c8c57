#include "missions/mission23/hilo_j23.h"

#include "engine/game.h"
#include "engine/physics.h"

void hilo_j23::create() {
    // Moved by the spider, never by the world; a rope needs a body at each end.
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Kinematic;
    def.shapes = {eng::Shape::circle(1)};
    def.sensor = true;
    def.mask = 0;
    set_body(game().physics().make_body(*this, def));
}
