#pragma once
// The hoop and its board: the picture of the basket, which keeps the score. The rim and the board
// the ball bounces on are the scene's surfaces in front of it.
#include "engine/instance.h"

class aroytabla : public eng::Instance {
public:
    void step() override;
};
