#pragma once
// A wagon of the train. It rolls left while play runs and counts once, the first time the agent
// lands on its roof; its coupling runs to the wagon ahead.
#include "engine/instance.h"

class ejemplo_tren : public eng::Instance {
public:
    static constexpr double kSpeed = 8;       // units per step, to the left
    static constexpr double kCoupling = 390;  // from one wagon's position to the next one's
    static constexpr double kCouplingWidth = 10;
    // A landing is a touch with his feet this close to the roof, or above it. The side of a
    // wagon he has missed knocks him down; it must not count.
    static constexpr double kRoofReach = 6;

    int tocado = 0;  // 1 once counted

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
