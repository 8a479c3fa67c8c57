/*
 * Joins a rider to a still body with a sliding joint and returns the joint's id.
 */
#include "kit/vertical_track.h"

namespace kit {

eng::JointId hold_on_vertical_track(eng::PhysicsWorld& world, eng::Body& still, eng::Body& rider, double x,
                                    double y) {
    eng::PrismaticDef slider;
    slider.ax = x;
    slider.ay = y;
    // With no x part in the axis, the rider cannot slide sideways.
    slider.axis_x = 0;
    slider.axis_y = -100;
    slider.collide_connected = true;
    return world.prismatic(still, rider, slider);
}

}  // namespace kit
