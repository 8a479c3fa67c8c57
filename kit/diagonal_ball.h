#pragma once
// A ball that only ever flies on 45-degree diagonals at a speed the game sets in every step: a bounce
// turns it round on one axis and nothing else ever slows it. Tennis and ping-pong fly theirs so.
//
//   void create() override { kit::give_diagonal_ball_body(*this); ... }
//   void step() override { kit::keep_on_diagonal(body(), velocidad); kit::leave_glint(*this); }
#include "engine/instance.h"

namespace eng {
class Body;
}

namespace kit {

// No gravity, damping or friction, full restitution, and a bullet, since its speed keeps growing.
void give_diagonal_ball_body(eng::Instance& ball);

// Both velocity components become ±speed, each keeping its sign (0 counts as positive).
void keep_on_diagonal(eng::Body& ball, double speed);

// A glint `brillo` one step in four, at a uniform point within 32 units of the ball on each axis.
void leave_glint(eng::Instance& ball);

}  // namespace kit
