#pragma once
#include "engine/instance.h"

// The human: he strolls home along the street, headphones on, until the zombie catches him. Then
// he lies where he fell and bleeds while it feeds.
class victima : public eng::Instance {
public:
    static constexpr double kWalkSpeed = 0.5;  // units per step
    static constexpr double kAnimSpeed = 0.1;

    int muerto = 0;   // 1 once caught
    int sonidos = 0;  // 1 once his cry has sounded

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;

private:
    void bleed();
};
