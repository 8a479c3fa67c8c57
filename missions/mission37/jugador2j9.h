#pragma once
#include "engine/instance.h"

// The rival, on the right: once the countdown is over he braces and pulls in turn, a pull every 6
// to 12 steps.
class jugador2j9 : public eng::Instance {
public:
    static constexpr double kPull = 100;  // N·s, to the right

    int press = 0;  // 1 when his next tick pulls

    void create() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
    void animation_end() override;
    void draw(eng::Canvas& c) override;
};
