#pragma once
// The way out beyond the last platform: a sensor, so the agent walks into it rather than bumping.
#include "engine/instance.h"

class puerta_exit : public eng::Instance {
public:
    double puntaje = 5;

    void create() override;
};
