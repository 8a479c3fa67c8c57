#pragma once
// The countdown before the pull, which both figures wait for: 3, 2, 1, then 0 (pulling allowed).
#include "engine/game.h"
#include "engine/globals.h"

struct Mission37Globals : eng::GlobalBlock {
    double battle = 0;
    void expose(eng::GlobalTable& t) override { t.expose("battle", battle); }
};

inline Mission37Globals& M37(eng::Game& g) {
    return g.globals()->block<Mission37Globals>();
}
