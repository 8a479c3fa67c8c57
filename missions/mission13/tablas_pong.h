#pragma once
#include "engine/instance.h"

// A painted board standing on the table. The ball that touches it breaks it into chips of its own
// colour and splinters, and bounces off it.
class tablas_pong : public eng::Instance {
public:
    static constexpr int kColours = 4;  // frames of its sprite
    static constexpr int kChips = 30;

    void create() override;
    void contact(eng::Instance& other) override;
    void draw(eng::Canvas& c) override;
};
