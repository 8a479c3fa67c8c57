#pragma once
// A bat crossing the stormy sky from right to left; each one that leaves sends the next.
#include "engine/instance.h"

class murcielago_vista : public eng::Instance {
public:
    static constexpr double kFlight = 4, kGoneLeftOf = -20;

    void create() override;
    void step() override;
    void removal() override;
};
