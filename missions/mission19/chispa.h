#pragma once
#include "engine/instance.h"

// The muzzle flash of a shot: a bang and a blink of fire at the end of the barrel.
class chispa : public eng::Instance {
public:
    static constexpr int kLifeSteps = 10;

    void create() override;
    void timer(int index) override;
};
