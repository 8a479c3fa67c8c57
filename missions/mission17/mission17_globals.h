#pragma once
// Which look the last good and the last bad character wore, so that the walkers take turns through
// every costume instead of repeating one.
#include "engine/game.h"
#include "engine/globals.h"

struct Mission17Globals : eng::GlobalBlock {
    double personaje17 = 0;   // 1 to 11: the last good character's look
    double personaje17m = 0;  // 1 to 11: the last bad character's look
    void expose(eng::GlobalTable& t) override {
        t.expose("personaje17", personaje17);
        t.expose("personaje17m", personaje17m);
    }
};

inline Mission17Globals& M17(eng::Game& g) {
    return g.globals()->block<Mission17Globals>();
}
