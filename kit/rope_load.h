#pragma once
// A load hung on a rope below a flying craft (the copter's rescue board, the water plane's bucket):
//
//   tabla = &kit::hang_on_rope<tablaj11>(*this);           // in the craft's create()
//   kit::draw_rope(c, *this, *tabla);                       // in its draw(), after draw_self(c)
//
// The two bodies keep colliding with each other, so the load is made one rope length below the
// craft, not on top of it: made at the craft's own place, the solver would fling them apart on the
// first step. The rope runs from centre to centre, so the line drawn is the rope the world holds.
#include "engine/game.h"
#include "engine/instance.h"
#include "engine/physics.h"

namespace eng {
class Canvas;
}

namespace kit {

inline constexpr double kRopeLength = 64;

// Joins the two centres with a rope of at most `length`, craft and load still colliding.
eng::JointId tie_on_rope(eng::Instance& craft, eng::Instance& load, double length = kRopeLength);

template <class Load>
Load& hang_on_rope(eng::Instance& craft, double length = kRopeLength) {
    Load& load = *craft.game().create<Load>(craft.x, craft.y + length);
    tie_on_rope(craft, load, length);
    return load;
}

// The rope as a thin ink line from the craft's centre to the load's.
void draw_rope(eng::Canvas& c, const eng::Instance& craft, const eng::Instance& load);

}  // namespace kit
