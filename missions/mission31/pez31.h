#pragma once
// The fish that stream in from the right, each kind at its own pace. They swim straight on,
// whatever lies in their way, and bite the agent at a touch.
#include "engine/instance.h"

class pez31_1 : public eng::Instance {
public:
    static constexpr double kGone = -200;  // far enough past the left edge for the longest fish

    double velocidad = 2;  // units per step to the left

    void create() override;
    void step() override;
};

class pez31_2 : public pez31_1 {
public:
    pez31_2() { velocidad = 1.6; }
};
class pez31_3 : public pez31_1 {
public:
    pez31_3() { velocidad = 1.7; }
};
class pez31_4 : public pez31_1 {
public:
    pez31_4() { velocidad = 2.3; }
};
class pez31_5 : public pez31_1 {
public:
    pez31_5() { velocidad = 1.4; }
};
