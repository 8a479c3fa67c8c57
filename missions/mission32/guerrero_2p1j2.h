#pragma once
// The warrior (the kind "2p1j2"). The arrow-like mace he holds turns round him; a held finger stops
// it and charges the throw, and the release throws a mace on its chain the way the arrow points,
// as hard as the charge says.
#include <cstdint>

#include "engine/instance.h"

class guerrero_2p1j2 : public eng::Instance {
public:
    static constexpr double kAimTurn = 5;  // degrees a step while nothing holds it
    static constexpr double kChargeStep = 2.5;
    static constexpr double kFullCharge = 100;
    static constexpr double kGlowsAbove = 95;  // the held mace glows: a full throw
    static constexpr double kMaceOut = 74;     // from his hand, where a thrown mace starts
    static constexpr double kAnimSpeed = 0.2;
    static constexpr int kHurtSteps = 5;
    // Where the power bar's trough lies, from his hand.
    static constexpr double kBarDx = -100, kBarDy = -100, kBarHeight = 20;

    double rotacion = 0;  // drawing angle of the aim
    double fuerza = 0;    // charge, 0 to 100
    int rotar = 1;        // 1 while the aim turns
    int subim = 0;        // frame of the aim sprite

    void create() override;
    void step() override;
    void touch_hold() override;
    void touch_release() override;
    void contact(eng::Instance& other) override;
    void timer(int index) override;
    void draw(eng::Canvas& c) override;
};
