#pragma once
// The two ends of the ball's path: the winch's pulley block it is hauled up to, and the sills on
// the rim of the hole it slams onto. Each is a static sensor the size of its sprite's box.
#include "engine/instance.h"

class ball_path_end_j5 : public eng::Instance {
public:
    void create() override;
};

class sensorbolaj5_sup : public ball_path_end_j5 {};

class sensorbolaj5_inf : public ball_path_end_j5 {};
