#pragma once
// The lumberjack the player jumps, and the anchor under his feet that tells him he is standing.
#include "engine/instance.h"
#include "kit/sensor_zone.h"

// His shadow on the ground: it stays put while he is in the air. It is the static body his slider
// joint holds on to, and it is a sensor, so logs roll through it.
class ancla_lenador : public sensor_zone {};

class lenador : public eng::Instance {
public:
    // How far below his position the ground under his feet lies.
    static constexpr double kAnchorDrop = 148;
    // The game's jump, in N·s, straight up.
    static constexpr double kJumpImpulse = 150;

    double tocando = 0;  // 1 while he stands on the ground

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;

private:
    int anchor_id_ = 0;
};
