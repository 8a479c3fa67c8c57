#pragma once
// The hill the logs roll down and the flat ground the lumberjack stands on, as one static body
// shaped like its own art.
#include "engine/instance.h"

class suelo_j2 : public eng::Instance {
public:
    void create() override;
};
