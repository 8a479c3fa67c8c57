#pragma once
#include "engine/instance.h"

// A guard's shot: it flies straight, 4 units a step, and is gone after a second or at the first wall.
class disparo_alien : public eng::Instance {
public:
    static constexpr double kSpeed = 4;
    static constexpr int kLifeSteps = 60;

    int direccion = 0;  // 0 right, 1 down, 2 left, 3 up

    void create() override;
    void timer(int index) override;
    void step() override;
    void contact(eng::Instance& other) override;
};
