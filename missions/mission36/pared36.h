#pragma once
// The two pillars at the ends of the swordsman's run: reaching one turns him back, and a sword
// that meets one is gone. Sensors, so he turns as he reaches a pillar instead of being shoved.
#include "engine/instance.h"

class pared36 : public eng::Instance {
public:
    // The pillar's reach above its top: a sword lobbed over the top of the screen is stopped too,
    // so it cannot come down beyond the right pillar on monsters the player has not seen yet.
    static constexpr double kReachAbove = 4000;

    void create() override;
};

class pared_izquierda36 : public pared36 {};

class pared_derecha36 : public pared36 {};
