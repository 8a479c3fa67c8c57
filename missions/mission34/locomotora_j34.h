#pragma once
// The engine at the head of the train, ahead of the first wagon: it pulls away to the left with
// the wagons and is gone once it has left the screen. The agent never reaches it.
#include "engine/instance.h"

class locomotora_j34 : public eng::Instance {
public:
    void step() override;
    void outside_scene() override;
};
