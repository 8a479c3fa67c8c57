#pragma once
#include "engine/instance.h"

// The sea along the bottom of the scene: whatever falls into it is lost. It reaches past both
// edges of the screen so that a plane crossing an edge low still meets it.
class agua : public eng::Instance {
public:
    void create() override;
};
