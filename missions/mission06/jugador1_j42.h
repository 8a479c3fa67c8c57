#pragma once
#include "engine/instance.h"

// The golfer at the tee. He charges the strength while a finger is held (once a ball lies by him),
// orders a new platform whenever none is left, sends clouds across the sky, shakes the view while
// the ground trembles, and declares the mission won at the tenth hole.
class jugador1_j42 : public eng::Instance {
public:
    static constexpr int kPlatformDelay = 30;  // steps from no platform to a new one
    static constexpr int kPlatformRearm = 60;  // steps before another may be ordered
    static constexpr int kStrengthReset = 5;   // steps after a release
    static constexpr int kFirstCloud = 120;
    static constexpr double kShake = 5;  // units the view trembles either way

    double fuerza = 16;
    int aumentar = 1;
    int puedocrearplat = 1;
    double xxv = 0, yyv = 0;

    void create() override;
    void timer(int index) override;
    void touch_hold() override;
    void touch_release() override;
    void step() override;
    void animation_end() override;
    void draw(eng::Canvas& c) override;

private:
    void order_ball_if_none_coming();
};
