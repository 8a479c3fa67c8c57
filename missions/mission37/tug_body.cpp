#include "missions/mission37/tug_body.h"

#include "engine/game.h"
#include "engine/physics.h"

namespace {
// Joined by the rope the two weigh 70 kg: a pull of 100 N·s starts them at 1.4 m/s, and the
// damping (boots in the grass) brings that to rest within about 7 units, so the rival's pull every
// ten steps is answered only by a player who pulls more often than he does.
constexpr double kMass = 25;
constexpr double kDrag = 2.0;
constexpr double kFriction = 0.05;
}  // namespace

void give_tug_body(eng::Instance& figure) {
    eng::BodyDef def;
    def.fixed_rotation = true;
    def.mass = kMass;
    def.friction = kFriction;
    def.restitution = 0;
    def.linear_damping = kDrag;
    figure.set_body(figure.game().physics().make_body(figure, def));
}
