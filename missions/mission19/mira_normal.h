#pragma once
#include "engine/instance.h"

// The sweeping sight: a needle that runs back and forth along the gauge over the yellow and the
// green zone, and says in every step what a shot fired now is worth.
class mira_normal : public eng::Instance {
public:
    static constexpr double kSweep = 576;      // from its first x to where it turns back
    static constexpr int kStillSteps = 120;    // from its creation to its first move
    static constexpr int kSpeedSteps = 300;    // between two new speeds
    static constexpr double kFirstSpeed = 10;  // units per step

    double puntomenorx = 0;
    double puntomayorx = 0;
    int sentido = 1;  // 1 moving right, 0 left
    double velocidad = kFirstSpeed;
    int jugando = 0;  // 1 once it sweeps

    void create() override;
    void timer(int index) override;
    void step() override;

private:
    void sweep();
    void write_punteria();
};
