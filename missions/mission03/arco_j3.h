#pragma once
// The goal: two posts and, behind the line between them, the net whose inside counts a goal.
#include "engine/instance.h"
#include "kit/sensor_zone.h"

// Over the ball and the players, so that a ball in the goal lies behind the mesh.
inline constexpr int kNetDepth_j3 = -10;

class palo_j3 : public eng::Instance {
public:
    static constexpr double kRadius = 9;
    void create() override;
};

// A sensor the size of the net's inside: the ball is in the goal once it is over the line.
class arco_j3 : public sensor_zone {
public:
    arco_j3() : sensor_zone({.sprite = "spr_arco_j3", .depth = kNetDepth_j3}) {}
};
