#pragma once
#include "engine/instance.h"

// A flower at the pitch side, nodding at a pace of its own.
class flor_football : public eng::Instance {
public:
    void create() override;
};
