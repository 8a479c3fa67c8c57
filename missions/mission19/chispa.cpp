#include "missions/mission19/chispa.h"

#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"

void chispa::create() {
    // Each flash a little different, so that six shots do not look stamped.
    xscale = game().rng().range(0.8, 1.2);
    yscale = game().rng().range(0.8, 1.2);
    set_timer(0, kLifeSteps);
    play_sound(game(), "snd_disparo_pistola");
}

void chispa::timer(int index) {
    if (index == 0) destroy();
}
