#pragma once
// What a shot fired now is worth: the sight writes it every step, the cowboy reads it when he fires.
#include "engine/game.h"
#include "engine/globals.h"

struct Mission19Globals : eng::GlobalBlock {
    double punteria = 0;  // 2 on the green zone, 1 on the yellow one, 0 elsewhere
    void expose(eng::GlobalTable& t) override { t.expose("punteria", punteria); }
};

inline Mission19Globals& M19(eng::Game& g) {
    return g.globals()->block<Mission19Globals>();
}
