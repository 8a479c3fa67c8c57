#pragma once
// A ladybug: the one thing on the table that must not be squashed.
#include "missions/mission25/insecto_j25.h"

class mariquita : public insecto_j25 {
protected:
    double body_radius() const override { return 17; }
    const char* squashed_sprite() const override { return "spr_mariquita_m"; }
    void squashed() override;
};
