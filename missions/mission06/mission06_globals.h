#pragma once
// The two values this mission's objects share besides the game's own globals: whether every
// platform must sink, and whether the ground shakes.
#include "engine/game.h"
#include "engine/globals.h"

struct Mission06Globals : eng::GlobalBlock {
    double bajar = 0;    // 1 from a ball dropping in until the next platform comes
    double temblar = 0;  // 1 while a platform rises or sinks
    void expose(eng::GlobalTable& t) override {
        t.expose("bajar", bajar);
        t.expose("temblar", temblar);
    }
};

inline Mission06Globals& M6(eng::Game& g) {
    return g.globals()->block<Mission06Globals>();
}
