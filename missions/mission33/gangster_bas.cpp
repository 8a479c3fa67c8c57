#include "missions/mission33/gangster_bas.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission33/brazo_bas.h"

void gangster_bas::create() {
    eng::Game& g = game();
    eng::BodyDef def;
    def.type = eng::BodyDef::Type::Static;
    def.fixed_rotation = true;
    set_body(g.physics().make_body(*this, def));

    const double sx = x + kShoulderDx, sy = y + kShoulderDy;
    brazo_bas* arm = g.create<brazo_bas>(sx, sy);
    // From hanging down in front of him up to level with his shoulder: the arm's own angle at rest
    // is the upper limit, and a quarter turn against the clock the lower.
    eng::RevoluteDef joint;
    joint.ax = sx;
    joint.ay = sy;
    joint.limit = true;
    joint.lower = -90;
    joint.upper = 0;
    joint.motor = false;
    joint.motor_speed = 2;
    joint.max_torque = 10;
    joint.collide_connected = false;
    g.physics().revolute(body(), arm->body(), joint);
}
