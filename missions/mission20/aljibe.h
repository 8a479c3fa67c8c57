#pragma once
#include "engine/instance.h"

// The water tank, fed by a pipe; it holds the water the buckets are filled from, and it keeps the
// mission's count of buckets thrown on the fire.
class aljibe : public eng::Instance {
public:
    void create() override;
    void step() override;
};
