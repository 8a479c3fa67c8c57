#pragma once
#include "engine/instance.h"

// The water plane. While a finger is down its propeller pushes it up and forward; released, it
// glides down. Its bucket hangs below it on a rope. Past the right edge it comes round from the
// left as a new plane with a new, empty bucket, and the old bucket falls free.
class avion1j11_new_new : public eng::Instance {
public:
    // Lower than this it comes round no lower, so a plane that left skimming the grass does not
    // come back with its bucket dragging on the ground.
    static constexpr double kLowestComeback = 480;

    int avanzando = 0;  // 1 while the motor runs
    int caida = 0;      // 1 after a release
    int disparando = 0;
    int velocidadmotor = 15;
    int tabla = 0;  // id of its bucket

    void create() override;
    void timer(int index) override;
    void step() override;
    void touch_hold() override;
    void touch_release() override;
    void outside_scene() override;
    void draw(eng::Canvas& c) override;
};
