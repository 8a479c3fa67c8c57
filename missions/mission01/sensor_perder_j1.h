#pragma once
#include "engine/instance.h"

// The red strip behind the player: a ball that reaches it is lost.
class sensor_perder_j1 : public eng::Instance {
public:
    void create() override;
};
