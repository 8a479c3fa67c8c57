#pragma once
// The dust a slam raises: five puffs scattered round the impact, and the thump of the table.
#include "engine/instance.h"

class creador_humo : public eng::Instance {
public:
    static constexpr int kPuffs = 5;
    static constexpr double kNearest = 10, kFarthest = 100;

    void create() override;
};
