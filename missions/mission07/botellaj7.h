#pragma once
// A bottle on the far side: the target. A bullet breaks it, scores one, and flies on.
#include "engine/instance.h"

class botellaj7 : public eng::Instance {
public:
    void create() override;
    void contact(eng::Instance& other) override;

private:
    bool broken_ = false;  // two bullets in one step break it, and score, once
};
