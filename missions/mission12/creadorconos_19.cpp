/*
 * Draws 1 or 2, creates a cone at its own position on a 1, and removes itself when timer 0 fires.
 */
#include "missions/mission12/creadorconos_19.h"

#include "engine/game.h"
#include "engine/random.h"
#include "missions/mission12/cono_19.h"

void creadorconos_19::create() {
    visible = false;
    if (game().rng().irange(1, 2) == 1) game().create<cono_19>(x, y);
    set_timer(0, kLifetime);
}

void creadorconos_19::timer(int index) {
    if (index == 0) destroy();
}
