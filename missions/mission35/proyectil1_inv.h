#pragma once
// The axe's invisible copy: what kills the viking when his axe comes back at him.
#include "kit/armed_copy.h"

class proyectil1_inv : public kit::armed_copy {
public:
    void contact(eng::Instance& other) override;
};
