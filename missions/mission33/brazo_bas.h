#pragma once
// The gangster's arm and bat. It hangs down and forward at rest; while a finger is held it is
// wrenched up, and whatever falls past it is batted away.
#include "engine/instance.h"

class brazo_bas : public eng::Instance {
public:
    static constexpr double kRestAngle = -50;  // drawing angle at rest: pointing down and forward
    static constexpr double kLeastTorque = -25, kMostTorque = -15;  // N·m, clockwise positive

    void create() override;
    void touch_hold() override;
};
