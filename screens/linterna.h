#pragma once
// A lantern whose flame flickers while play runs. Shown before the master controller exists, the
// freeze sum is still 0 and the flame flickers.
#include "engine/instance.h"

class linterna : public eng::Instance {
public:
    void step() override;
};
