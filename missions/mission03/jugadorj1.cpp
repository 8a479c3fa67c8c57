#include "missions/mission03/jugadorj1.h"

#include <cmath>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission03/footballer_drawing.h"

namespace {
// Light and damped, so that the force above brings him to about 8 units per step in a second and
// to 12 at most, and a run into the ball gives it a kick hard enough to lift it.
constexpr double kDensity = 0.125;
constexpr double kDamping = 1.5;
// His legs keep pace with the ground: one frame for every 24 units he covers.
constexpr double kStrideUnits = 24;
}  // namespace

void jugadorj1::create() {
    eng::BodyDef def;
    def.shapes = {eng::Shape::circle(kRadius)};
    def.density = kDensity;
    def.friction = 0.1;
    def.restitution = 0.2;
    def.linear_damping = kDamping;
    def.gravity_scale = 0;
    // His spin is the player's only way to aim, so nothing else may turn him: a bump from the ball
    // or an opponent while he stands would throw the aim off.
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void jugadorj1::step() {
    Globals& gl = G(*this);
    if (kit::play_runs(gl)) {
        if (avanzando == 1)
            run();
        else
            spin();
        footsteps();
    } else {
        anim_speed = 0;
    }
    kit::keep_score(gl, 3);
}

void jugadorj1::run() {
    anim_speed = std::hypot(body().vx(), body().vy()) / kStrideUnits;
    body().apply_force(x, y, eng::lengthdir_x(kRunForce, angle), eng::lengthdir_y(kRunForce, angle));
}

void jugadorj1::spin() {
    body().set_rotation(body().rotation() + kSpin);
    body().set_velocity(0, 0);
    frame = 0;
    anim_speed = 0;
}

// One footfall on each foot per stride: frames 1 and 6 put a foot down, frames 0 and 2 lift it.
void jugadorj1::footsteps() {
    const long shown = std::lround(frame);
    if (shown == 0 || shown == 2) puedesonarpaso = 1;
    if ((shown == 1 || shown == 6) && puedesonarpaso == 1) {
        play_sound(game(), "snd_camina");
        puedesonarpaso = 0;
    }
}

void jugadorj1::draw(eng::Canvas& c) {
    draw_footballer(*this, c);
}
