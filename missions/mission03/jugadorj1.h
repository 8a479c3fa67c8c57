#pragma once
#include "engine/instance.h"

// The player, seen from above. While a finger is down he runs straight ahead; lifted, he stops
// dead and spins clockwise, so the player aims by lifting at the right moment.
class jugadorj1 : public eng::Instance {
public:
    static constexpr double kRadius = 24;
    static constexpr double kRunForce = 250;  // N, along the way he faces
    static constexpr double kSpin = 4;        // degrees clockwise per step while he stands
    // Where every kick-off puts him: his own end of the pitch.
    static constexpr double kKickOffX = 113;

    int avanzando = 0;  // 1 while he runs
    int puedesonarpaso = 1;

    void create() override;
    void step() override;
    void touch_hold() override { avanzando = 1; }
    void touch_release() override { avanzando = 0; }
    void draw(eng::Canvas& c) override;

private:
    void run();
    void spin();
    void footsteps();
};
