#pragma once
// An ant: every one squashed is a point.
#include "missions/mission25/insecto_j25.h"

class hormiga : public insecto_j25 {
protected:
    double body_radius() const override { return 13; }
    const char* squashed_sprite() const override { return "spr_hormiga_muerta"; }
    void squashed() override;
};
