#include "missions/mission17/tanquej17.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "kit/play_state.h"
#include "missions/mission17/balaj17.h"
#include "missions/mission17/mission17_globals.h"

void tanquej17::create() {
    // Every visit starts both parades of looks from the first costume.
    Mission17Globals& m = M17(game());
    m.personaje17 = m.personaje17m = 0;
    xscale = yscale = kScale;
}

void tanquej17::step() {
    kit::keep_score(G(*this), 17);
}

void tanquej17::touch_press() {
    if (!kit::play_runs(*this)) return;
    play_sound(game(), "snd_disparoj6");
    // Each shot shows its own recoil, even one fired while the last still plays.
    frame = 0;
    anim_speed = kFiringSpeed;
    game().create<balaj17>(x, y);
}

void tanquej17::animation_end() {
    anim_speed = 0;
    frame = 0;
}
