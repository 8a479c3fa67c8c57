/*
 * Creates a ball whenever none exists, counting pelotas down; at zero the loss still waits until
 * the last ball has gone.
 */
#include "missions/mission33/gangster_lanza.h"

#include "core/globals.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission33/pelota_gangster.h"

void gangster_lanza::step() {
    eng::Game& g = game();
    if (!kit::play_runs(g) || g.exists<pelota_gangster>()) return;
    if (pelotas > 0) {
        g.create<pelota_gangster>(x, y);
        --pelotas;
    } else {
        kit::raise_loss(G(g));
    }
}
