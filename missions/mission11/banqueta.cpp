/*
 * Counts `crear` down while play runs and the stand is empty, then creates one occupant and draws
 * the next wait.
 */
#include "missions/mission11/banqueta.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission11/animalitos.h"
#include "missions/mission11/tronco_box.h"

void banqueta::step() {
    eng::Game& g = game();
    if (!kit::play_runs(g) || g.exists<tronco_box>() || g.exists<animalitos>()) return;
    crear -= 1;
    // From 15, the sixteenth empty step reaches -1 and fills the stand.
    if (crear >= 0) return;
    if (g.rng().choose({0, 1}) == 0)
        g.create<tronco_box>(x, y - kAbove);
    else
        g.create<animalitos>(x, y - kAbove);
    crear = g.rng().range(kShortestWait, kLongestWait);
}
