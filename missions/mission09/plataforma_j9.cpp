#include "missions/mission09/plataforma_j9.h"

#include "engine/game.h"
#include "engine/physics.h"

void plataforma_j9::create() {
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.friction = 0.6;
    // Box2D keeps the bouncier of two bodies: any give here would hop him back off the pillar he
    // has just landed on.
    def.restitution = 0;
    set_body(game().physics().make_body(*this, def));
}
