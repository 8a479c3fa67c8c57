#pragma once
// The goal: two posts and, behind the line between them, the net whose inside counts a goal.
#include "engine/instance.h"
#include "kit/sensor_zone.h"

class palo_j3 : public eng::Instance {
public:
    static constexpr double kRadius = 9;
    void create() override;
};

// A sensor the size of the net's inside: the ball is in the goal once it is over the line.
class arco_j3 : public sensor_zone {};
