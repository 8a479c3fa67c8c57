#pragma once
// The ninja: he runs right while the screen is free and stands while it is held. A spear that
// reaches him throws him, bleeding, and the mission is lost a little later; the open door wins
// once ten spears have gone past.
#include "engine/instance.h"

class ninja_run : public eng::Instance {
public:
    // Values of `corre`.
    static constexpr double kStanding = 0, kRunning = 1, kStruck = 2, kDying = 3;
    static constexpr double kRunStep = 8;  // units per step
    static constexpr double kRunAnim = 0.2;
    static constexpr int kBloodDrops = 30;
    static constexpr int kStepsToLoss = 100;
    // The throw of a struck ninja, N·s at his position, and its spin, N·m.
    static constexpr double kThrowX = 1, kThrowY = -2, kSpin = 10;

    double corre = kStanding;
    double inactivo = 1;
    double muerto = 0;

    void create() override;
    void step() override;
    void timer(int index) override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void draw(eng::Canvas& c) override;

private:
    void run_on();
    void bleed(int drops);
    void follow_touch();
};
