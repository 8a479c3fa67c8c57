#pragma once
#include "engine/instance.h"

// The shelf the hub's info bar lands on. Only the bar rests on it: the blocks drop past it.
class solido2 : public eng::Instance {
public:
    void create() override;
};
