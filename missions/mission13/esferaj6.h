#pragma once
#include "engine/instance.h"

// The ball: always on a 45-degree diagonal, a little faster every step of play. It breaks the
// boards it touches and bounces off the paddle and the table's rim; off the open side it is lost.
class esferaj6 : public eng::Instance {
public:
    static constexpr double kStartSpeed = 4;  // units per step, along each axis
    static constexpr double kSpeedUp = 0.01;  // added every step of play

    double velocidad = kStartSpeed;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;
    void outside_scene() override;
    void draw(eng::Canvas& c) override;
};
