/*
 * While play runs and no walker of either kind exists, creates one: a draw of 0 gives a good one,
 * otherwise a bad one.
 */
#include "missions/mission17/puertasensor.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission17/buenoj17.h"
#include "missions/mission17/maloj17.h"

void puertasensor::step() {
    if (!kit::play_runs(*this)) return;
    eng::Game& g = game();
    if (g.exists<buenoj17>() || g.exists<maloj17>()) return;
    if (g.rng().irange(0, 1) == 0)
        g.create<buenoj17>(kStartX, kStartY);
    else
        g.create<maloj17>(kStartX, kStartY);
}
