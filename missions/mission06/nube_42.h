#pragma once
#include "engine/instance.h"

// A cloud crossing the sky from right to left, near and quicker or far, faint and slow.
class nube_42 : public eng::Instance {
public:
    static constexpr double kNearSpeed = 0.5, kFarSpeed = 0.2;
    int profundidad = 0;  // 0 near, 1 far
    void create() override;
    void step() override;
};
