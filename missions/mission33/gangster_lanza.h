#pragma once
// The ball chute over the gangster's head: it hands out the next ball whenever none is in play,
// and the mission is lost once the fifth has gone.
#include "engine/instance.h"

class gangster_lanza : public eng::Instance {
public:
    int pelotas = 5;

    void step() override;
};
