/*
 * Gives the sea a static body, which gravity cannot move.
 */
#include "missions/mission04/agua.h"

#include "engine/game.h"

void agua::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    set_body(game().physics().make_body(*this, def));
}
