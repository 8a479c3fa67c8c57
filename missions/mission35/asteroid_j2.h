#pragma once
// The two bombs floating up and down between the rafts, one setting out upwards and one
// downwards. An axe that touches one blows it up, fills the sky with smoke and loses.
#include "engine/instance.h"

class asteroid_j2 : public eng::Instance {
public:
    static constexpr double kTopSpeed = 5;   // units per step
    static constexpr double kSpeedUp = 0.5;  // units per step, each step
    static constexpr double kTurn = 2;       // degrees per step
    static constexpr int kSmokePuffs = 50;

    int haciaarriba = 1;

    void create() override;
    void step() override;
    void contact(eng::Instance& other) override;

protected:
    virtual int sets_out_upwards() const = 0;
};

class asteroid1j2 : public asteroid_j2 {
protected:
    int sets_out_upwards() const override { return 1; }
};
class asteroid2j2 : public asteroid_j2 {
protected:
    int sets_out_upwards() const override { return 0; }
};
