#include "missions/mission12/cono_19.h"

#include <cmath>

#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/shadow.h"

namespace {
// Light against the 1 kg car, and braked hard by the asphalt, so a shoved cone gives way at once
// and comes to rest within half a second instead of skating round the track.
constexpr double kMassKg = 0.15;
constexpr double kGrip = 6;
}  // namespace

void cono_19::create() {
    xscale = yscale = kScale;  // the body is made at the scale it is drawn at
    eng::BodyDef def;
    def.mass = kMassKg;
    def.linear_damping = kGrip;
    def.angular_damping = kGrip;
    def.restitution = 0.3;
    set_body(game().physics().make_body(*this, def));
    body().set_rotation(std::round(game().rng().range(0, 360)));
}

void cono_19::draw(eng::Canvas& c) {
    kit::draw_shadow(c, x, y, {.dx = 4, .dy = 5, .scale = 0.45, .alpha = 0.5});
    draw_self(c);
}
