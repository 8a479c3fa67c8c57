#pragma once
// A bat asleep under the cave's roof, there for the look: each shifts in its sleep at its own pace.
#include "engine/instance.h"

class mur_vista : public eng::Instance {
public:
    void create() override;
};
