#include "missions/mission33/brazo_bas.h"

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/play_state.h"

namespace {
// The arm is light beside the torque that swings it: a quarter turn takes about a fifth of a
// second, and the bat's end is then moving fast enough to send a ball across the alley.
constexpr double kArmMass = 0.009;  // kg
}  // namespace

void brazo_bas::create() {
    angle = kRestAngle;
    eng::BodyDef def;
    def.mass = kArmMass;
    def.friction = 0.4;
    def.restitution = 0.3;
    def.angular_damping = 0;
    def.linear_damping = 0;
    set_body(game().physics().make_body(*this, def));
}

void brazo_bas::touch_hold() {
    if (!kit::play_runs(*this)) return;
    body().apply_torque(game().rng().range(kLeastTorque, kMostTorque));
}
