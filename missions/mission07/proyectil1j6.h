#pragma once
// A bullet: it flies right from the cowboy's gun, leaves a smoke trail, glances off cacti, dies in
// barrels, and bursts where it ends.
#include "engine/instance.h"

class proyectil1j6 : public eng::Instance {
public:
    static constexpr double kShot = 1000;      // N·s, to the right
    static constexpr double kCruise = 14;      // units per step that shot gives it
    static constexpr double kSlowest = 2;      // below this it has spent itself
    static constexpr double kBarrelBrake = 5;  // a barrel divides its speed by this

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override { destroy(); }
    void removal() override;
};
