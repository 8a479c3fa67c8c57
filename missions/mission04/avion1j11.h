#pragma once
#include "engine/instance.h"

// The player's plane. While a finger is down its propeller pushes it forward and up; released, it
// glides on and sinks. Its nose follows its vertical speed, so a climb tilts the push upward and a
// dive tilts it forward: the player flies in short holds rather than one long one.
class avion1j11 : public eng::Instance {
public:
    static constexpr double kPush = 1;              // N·s in every step the propeller pushes
    static constexpr double kPushAboveNose = 32;    // degrees the push points above the nose
    static constexpr double kTiltPerSpeed = 8;      // body rotation per unit/step of vertical speed
    static constexpr double kHoldTurn = 1;          // degrees a held finger lifts the nose before the push
    static constexpr double kHoldTurnMinSpeed = 2;  // units/step forward before the nose can be lifted
    static constexpr double kHoldTurnMaxRise = -45;
    static constexpr int kMotorFast = 5;  // steps between propeller chops while pushing
    static constexpr int kMotorSlow = 15;
    static constexpr int kBumpQuiet = 60;         // steps before the ceiling bump can sound again
    static constexpr double kCeilingBelow = 360;  // a wall touched above this height is the ceiling
    static constexpr int kSplashDrops = 30;

    int avanzando = 0;  // 1 while the propeller pushes
    int velocidadmotor = kMotorSlow;
    int puedosonartecho = 1;

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
    void touch_hold() override;
    void touch_release() override;
    void outside_scene() override;
    void draw(eng::Canvas& c) override;
};
