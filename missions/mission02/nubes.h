#pragma once
// Clouds that drift across the sky while play runs and go once they have left it.
#include "engine/instance.h"

class nube_j2 : public eng::Instance {
public:
    void step() override;
    void outside_scene() override { destroy(); }

protected:
    explicit nube_j2(double drift) : drift_(drift) {}

private:
    double drift_;  // units per step, positive to the right
};

class nube1 : public nube_j2 {
public:
    nube1() : nube_j2(0.6) {}
};

class nube2 : public nube_j2 {
public:
    nube2() : nube_j2(-0.9) {}
};
