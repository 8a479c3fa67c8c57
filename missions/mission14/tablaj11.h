#pragma once
#include "engine/instance.h"

// The rescue board on the end of the craft's rope: a castaway it brushes grabs it and hangs on.
class tablaj11 : public eng::Instance {
public:
    int joint = 0;

    void create() override;
};
