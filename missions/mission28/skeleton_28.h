#pragma once
// The skeleton: it walks on its own and turns back at the level's walls; a press while it stands on
// a teleport spot moves it to the other floor. The bomb and the spikes end it; the opened exit wins.
#include "engine/instance.h"

class skeleton_28 : public eng::Instance {
public:
    static constexpr double kRight = 0, kLeft = 1;  // values of `sentido`
    static constexpr double kWalk = 4;              // units per step
    static constexpr double kWalkAnim = 0.2;
    // The floors lie this far apart, and a teleport lands exactly on the other one.
    static constexpr double kTeleport = 224;
    // Between the two floors: below it the skeleton is on the lower floor, above it on the upper.
    static constexpr double kFloorDivide = 350;
    // It stands on whatever its box, this much lower, would overlap.
    static constexpr double kGroundBelow = 2;
    static constexpr int kFirstFootstep = 15, kFootstepEvery = 12;

    double sentido = kRight;
    double transportacion = 0;

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    bool on_ground() const;
    void walk_away_from(const eng::Instance& wall);
};
