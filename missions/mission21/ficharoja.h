#pragma once
#include "missions/mission21/ficha_j21.h"

// The player's token. At rest it shows an arrow that turns round it; a held finger stops the arrow
// and charges a shot (the power arrow grows), and the release shoots it the way the arrow points.
// Dropping into the hole loses the mission.
class ficharoja : public ficha_j21 {
public:
    static constexpr double kAimTurn = 3;     // degrees a step
    static constexpr double kAtRest = 0.2;    // units per step
    static constexpr double kChargeStep = 2;  // a held step
    static constexpr double kFullCharge = 100;
    static constexpr double kChargePerImpulse = 25;  // charge per N·s
    static constexpr double kChargePerPowerFrame = 11;

    double rotacion = 0;  // drawing angle of the arrow
    int rotar = 1;        // 1 while the arrow turns
    double fuerza = 0;    // charge, 0 to 100

    void touch_hold() override;
    void touch_release() override;
    void end_step() override;
    void draw(eng::Canvas& c) override;

protected:
    void fallen() override;
};
