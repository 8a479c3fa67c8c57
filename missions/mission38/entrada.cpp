#include "missions/mission38/entrada.h"

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "kit/sound_once.h"
#include "kit/view_shake.h"
#include "missions/mission38/mission38_globals.h"

void entrada::create() {
    // The mission's globals outlive the scene: a restart must find the doors shut and the ground still.
    Mission38Globals& m = M38(game());
    m.estadopuerta = 0;
    m.temblar38 = 0;
    xxv = game().view.x;
    yyv = game().view.y;
}

void entrada::timer(int index) {
    if (index == 0) M38(game()).temblar38 = 0;
}

void entrada::step() {
    if (M38(game()).temblar38 > 0) {
        kit::shake_view(game(), xxv, yyv, kShake);
        kit::play_if_quiet(game(), "snd_terr42");
        return;
    }
    kit::rest_view(game(), xxv, yyv);
    if (game().sounds().playing("snd_terr42")) game().sounds().stop("snd_terr42");
}

void entrada::key_t() {
    M38(game()).temblar38 = 1;
    // Nothing else would ever still a shake the key starts.
    set_timer(0, kKeyShakeSteps);
}
