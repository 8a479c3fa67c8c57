/*
 * Builds the revolver's body first, since the push and the torque that follow both act through it.
 */
#include "missions/mission19/arma_cow1.h"

#include "engine/game.h"
#include "engine/physics.h"

void arma_cow1::create() {
    eng::BodyDef def;
    def.mass = kMass;
    def.friction = 0.6;
    def.restitution = 0.2;
    set_body(game().physics().make_body(*this, def));
    body().apply_impulse(x, y, kKickX, kKickY);
    body().apply_torque(kSpin);
}
