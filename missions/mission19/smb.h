#pragma once
#include "engine/instance.h"

// The cowboy's shadow on the sand: it follows him sideways, so it goes with his recoil.
class smb : public eng::Instance {
public:
    void step() override;
};
