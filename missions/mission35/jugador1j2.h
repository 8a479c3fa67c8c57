#pragma once
// The viking (the kind "jugador1j2"). He rides his raft on a vertical slide: the raft carries him
// sideways and he jumps up off it. Armed, a held finger swings the power up and down and the
// release throws the axe up and to the right; unarmed, a press jumps, once until he lands again.
#include "engine/instance.h"
#include "engine/physics.h"

class jugador1j2 : public eng::Instance {
public:
    static constexpr double kAnimSpeed = 0.2;
    static constexpr double kPowerStep = 5;
    static constexpr double kTurnsDownAbove = 95, kTurnsUpBelow = 5;
    static constexpr double kThrowAngle = 45;            // degrees
    static constexpr double kThrowPerPower = 0.02;       // N·s of the axe's push for each point of power
    static constexpr double kAxeDx = -20, kAxeDy = -20;  // where he holds the axe, from his position
    static constexpr int kRearmSteps = 90;
    static constexpr double kJumpImpulse = 0.6;  // N·s, up
    static constexpr int kHurtSteps = 5;
    static constexpr double kBarDx = -50, kBarDy = -100, kBarHeight = 20;
    static constexpr double kFullPower = 100;

    int salto = 0;
    int armado = 1;
    int masfuerza = 1;
    double fuerza = 0;
    int juntaplataforma = 0;

    void create() override;
    void step() override;
    void touch_hold() override;
    void touch_release() override;
    void touch_press() override;
    void contact(eng::Instance& other) override;
    void timer(int index) override;
    void animation_end() override;
    void draw(eng::Canvas& c) override;
};
