#pragma once
// A monster of the hall. A mace that reaches it kills it in a puff of smoke. All five monsters
// share one size, so each one's sensor fits whichever of the five looks it wears.
#include "engine/instance.h"

class enemigo_j32 : public eng::Instance {
public:
    static constexpr double kAnimSpeed = 0.1;

    void create() override;
    void contact(eng::Instance& other) override;
};
