#pragma once
#include "engine/instance.h"

// An opponent: he stands his ground, and every 400 steps jumps to a new place across the pitch.
class jugador_obstaculo : public eng::Instance {
public:
    static constexpr double kRadius = 24;
    static constexpr int kJumpEvery = 400;  // steps

    void create() override;
    void timer(int index) override;
    void draw(eng::Canvas& c) override;
};
