/*
 * Throws spears on a timer that is set again after each firing.
 */
#include "missions/mission23/telarana.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"
#include "missions/mission23/lanza_j23.h"

void telarana::create() {
    wait_for_next();
}

void telarana::wait_for_next() {
    set_timer(0, game().rng().range(kFirstWait, kLastWait));
}

void telarana::timer(int index) {
    if (index != 0) return;
    if (kit::play_runs(*this))
        game().create<lanza_j23>(kSpearX, game().rng().range(y - kSpread, y + kSpread));
    // Outside the check, so a wait that ends while play is stopped skips one spear and the next
    // still comes.
    wait_for_next();
}
