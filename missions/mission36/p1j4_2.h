#pragma once
// The swordsman: he runs between the two pillars whatever the player does, and while he holds his
// sword an arrow turns around him; a press throws the sword where it points, and a new one is in
// his hand a second later.
#include "engine/instance.h"

class p1j4_2 : public eng::Instance {
public:
    static constexpr double kRun = 8;      // units per step
    static constexpr double kAimTurn = 6;  // degrees per step
    static constexpr int kNewSword = 60;   // steps from a throw
    static constexpr double kFeet = 62.5;  // below his position
    static constexpr const char* kArmed = "spr_p1j4_ce";
    static constexpr const char* kEmptyHanded = "spr_p1j4_se";

    double sentido = 1;   // 1 runs right, 0 left
    double rotacion = 0;  // the arrow's drawing angle

    bool holds_sword() const;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_press() override;
    void timer(int index) override;
    void draw(eng::Canvas& c) override;
};
