#pragma once
// A character that rides only up and down its column (a jumper, a rider on a rail): a vertical
// slider joint at (x, y) to a still body of the scene, with no limits and no motor. The two bodies
// still collide, so the still body is one clear of the rider's way (an anchor sensor, a border).
//
//   kit::hold_on_vertical_track(game().physics(), anchor->body(), body(), x, y);
#include "engine/physics.h"

namespace kit {

eng::JointId hold_on_vertical_track(eng::PhysicsWorld& world, eng::Body& still, eng::Body& rider, double x,
                                    double y);

}  // namespace kit
