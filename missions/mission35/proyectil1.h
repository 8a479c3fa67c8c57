#pragma once
// The thrown axe. It breaks after ten knocks (every step it lies against the statue, a raft or a
// wall counts), in the lava, at the breaking edge or out of the scene. Once it has been clear of
// the viking its invisible copy rides on it and kills him if it comes back to him.
#include <cstdint>

#include "engine/instance.h"

class proyectil1 : public eng::Instance {
public:
    static constexpr uint16_t kCategory = 0x0100;
    // Its weight makes a full swing (1.41 N·s on each axis) leave at some 10 units a step, enough
    // to carry it from the viking's raft to the statue's.
    static constexpr double kMassKg = 0.034;
    static constexpr double kSpin = 12;  // degrees per step, clockwise: the throw's torque
    static constexpr int kBreaksAt = 10;
    static constexpr double kTrailSpread = 30;

    int cree = 0;
    int golpes = 0;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override { destroy(); }
    void removal() override;
    void spin();

private:
    int copy_ = 0;
};
