#include "missions/mission14/tablaj11.h"

#include "engine/game.h"
#include "engine/physics.h"

namespace {
// Light beside the craft, so it swings out behind it in a climb and trails low in a glide; it
// stays level, so whoever hangs on it hangs upright.
constexpr double kMassKg = 0.2;
constexpr double kAirDrag = 0.2;
}  // namespace

void tablaj11::create() {
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kAirDrag;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}
