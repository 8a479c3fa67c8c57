#pragma once
#include "engine/instance.h"
#include "kit/propeller.h"

// The rescue copter. While a finger is down its rotor pushes it forward and up; released, it
// drops. A board hangs below it on a rope, and whoever grabs the board on the island is flown off
// to the right, round the scene and back. It also brings the castaways to the island, two at most.
class avion1j11_new : public eng::Instance {
public:
    static constexpr double kHoldTurn = 1;  // degrees a held finger lifts the push
    static constexpr double kHoldTurnMinSpeed = 2;
    static constexpr double kHoldTurnMaxRise = -45;
    static constexpr double kWrapBeyond = 1450;
    static constexpr double kWrapBy = 1400;
    // The lowest it flies: its board then still sweeps the island, where castaways stand at 494.
    static constexpr double kFloor = 460;
    static constexpr double kSpotLeft = 466, kSpotRight = 788, kSpotY = 494;
    static constexpr int kMostCastaways = 2;
    static constexpr double kPropellerVolume = 0.5;

    int avanzando = 0;  // 1 while the rotor pushes
    int velocidadmotor = kit::kPropellerFirst;
    int tabla = 0;  // id of its board
    double distancia = 0;

    void create() override;
    void timer(int index) override;
    void step() override;
    void touch_hold() override;
    void touch_release() override;
    void draw(eng::Canvas& c) override;

private:
    void bring_castaway();
    void keep_in_sky();
};
