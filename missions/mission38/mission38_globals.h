#pragma once
// What the maze's pieces share: whether the ground shakes, and which way the doors stand.
#include "engine/game.h"
#include "engine/globals.h"

struct Mission38Globals : eng::GlobalBlock {
    double temblar38 = 0;     // above 0 while the screen shakes (a door is moving)
    double estadopuerta = 0;  // 0 or 1, switched by the floor button
    void expose(eng::GlobalTable& t) override {
        t.expose("temblar38", temblar38);
        t.expose("estadopuerta", estadopuerta);
    }
};

inline Mission38Globals& M38(eng::Game& g) {
    return g.globals()->block<Mission38Globals>();
}
