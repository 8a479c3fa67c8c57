#pragma once
// The two invisible gates on the logs' path: one just past the lumberjack that scores a log, one
// beyond the right edge that clears it away. Each is a static sensor the size of its sprite as the
// scene scales it.
#include "engine/instance.h"

class sensor_j2 : public eng::Instance {
public:
    void create() override;
};

class sensor_puntaje_j2 : public sensor_j2 {};

class sensor_fin_j2 : public sensor_j2 {};
