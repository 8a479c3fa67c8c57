#pragma once
// The two values this mission's objects share besides the game's own globals: whether every
// platform must sink, and whether the ground shakes.
#include "engine/game.h"
#include "engine/instance.h"

struct globales_j6 {
    double bajar = 0;    // 1 from a ball dropping in until the next platform comes
    double temblar = 0;  // 1 while a platform rises or sinks
};

// Holds them for the scene; nothing but globales_j6_de reaches it.
class estado_j6 : public eng::Instance {
public:
    globales_j6 values;
    void draw(eng::Canvas&) override {}
};

globales_j6& globales_j6_de(eng::Game& g);
