#pragma once
// Clouds that drift across the sky while play runs and go once they have left it.
#include <string_view>

#include "engine/instance.h"

class nube_j2 : public eng::Instance {
public:
    void create() override;
    void step() override;
    void outside_scene() override { destroy(); }

protected:
    nube_j2(std::string_view sprite, double drift) : sprite_(sprite), drift_(drift) {}

private:
    std::string_view sprite_;
    double drift_;  // units per step, positive to the right
};

class nube1 : public nube_j2 {
public:
    nube1() : nube_j2("spr_nube1", 0.6) {}
};

class nube2 : public nube_j2 {
public:
    nube2() : nube_j2("spr_nube2", -0.9) {}
};
