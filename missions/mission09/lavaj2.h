#pragma once
// The lava strip along the bottom: it churns and sends up bubbles while play runs. What burns the
// agent is the `superficie` under it.
#include "engine/instance.h"

class lavaj2 : public eng::Instance {
public:
    void create() override;
    void step() override;
    void timer(int index) override;
};
