#include "missions/mission02/trianguloj2.h"

#include "engine/game.h"
#include "kit/play_state.h"
#include "missions/mission02/troncoj2.h"

void trianguloj2::create() {
    set_timer(0, game().rng().range(30, 90));
}

void trianguloj2::timer(int index) {
    if (index != 0) return;
    eng::Random& rng = game().rng();
    // Logs drop in at the top edge, a little to the left of the sign.
    if (kit::play_runs(*this)) game().create<troncoj2>(rng.range(x - 100, x - 50), 0);
    set_timer(0, rng.range(60, 180));
}
