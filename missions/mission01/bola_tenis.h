#pragma once
#include "engine/instance.h"

// The ball: always on a 45-degree diagonal, a little faster every step.
class bola_tenis : public eng::Instance {
public:
    static constexpr double kStartSpeed = 4;      // units per step, along each axis
    static constexpr double kSpeedUp = 0.007;     // added every step of play
    static constexpr double kRearmDistance = 10;  // from the player, before a new return counts

    double velocidad = kStartSpeed;
    int sumo = 0;  // 1 while the present return has been counted

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
};
