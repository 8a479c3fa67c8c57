#include "missions/mission32/enemigo_j32.h"

#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "kit/animated_effects.h"
#include "missions/mission32/mazasc.h"

void enemigo_j32::create() {
    // A sensor: the mace that kills it breaks on it, it does not bounce off.
    give_static_body(*this, true);
}

void enemigo_j32::contact(eng::Instance& other) {
    if (!other.is<mazasc>()) return;
    game().create<humo_mesa>(x, y);
    play_sound(game(), "snd_enelblancoj2");
    destroy();
}
