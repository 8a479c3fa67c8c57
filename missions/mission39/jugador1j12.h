#pragma once
// The torch bearer: he walks left and right on his own, a press turns him back, and one raindrop on
// his burning torch puts it out; the mission is lost 30 steps later.
#include "engine/instance.h"

class jugador1j12 : public eng::Instance {
public:
    static constexpr double kWalk = 4;  // units per step
    static constexpr double kLeftTurn = 100, kRightTurn = 1180;
    static constexpr int kLossDelay = 30;
    static constexpr std::string_view kAlight = "spr_lluvia_red", kOut = "spr_lluvia_red_ap";

    int direccion = 1;      // 1 walks right, 0 left
    int creelluviaini = 0;  // 1 once the first flash has been made

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;

    bool torch_alight() const;
};
