#pragma once
// A barrel of the field: it stops a bullet dead and flies apart in staves.
#include "engine/instance.h"

class barrilj6 : public eng::Instance {
public:
    void create() override;
    void contact(eng::Instance& other) override;

private:
    bool broken_ = false;  // two bullets in one step break it once
};
