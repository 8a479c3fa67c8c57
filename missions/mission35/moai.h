#pragma once
// The stone statue riding the far raft. Every step an axe lies against it adds 2 and flashes it
// grey; its cracks deepen with the score, and at 10 it shatters and the mission is won half a
// second later.
#include "engine/instance.h"

class moai : public eng::Instance {
public:
    static constexpr int kFlashSteps = 30;
    static constexpr int kWinAfter = 30;
    static constexpr double kPerHit = 2;

    int muerto = 0;
    double dano = 0;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void timer(int index) override;
    void draw(eng::Canvas& c) override;
};
