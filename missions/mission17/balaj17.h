#pragma once
// A cannonball: shot to the right with a blast at the muzzle, it flies almost flat across the
// field and is gone once off the screen.
#include "engine/instance.h"

class balaj17 : public eng::Instance {
public:
    static constexpr double kShotX = 50, kShotY = 2;  // N·s, to the right and a little down
    // Units per step the shot gives it: under a walker's width, so it meets a walker it passes,
    // even though walkers move by being put in their next place.
    static constexpr double kCruise = 22;

    void create() override;
    void outside_scene() override { destroy(); }
};
