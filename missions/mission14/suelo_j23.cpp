/*
 * Gives the island an immovable body with friction underfoot.
 */
#include "missions/mission14/suelo_j23.h"

#include "engine/game.h"
#include "engine/physics.h"

void suelo_j23::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.friction = 1;
    set_body(game().physics().make_body(*this, def));
}
