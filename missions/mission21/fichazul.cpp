/*
 * Plays a sound and adds a point to slot 21, the one huecoj21 hands to keep_score.
 */
#include "missions/mission21/fichazul.h"

#include "core/globals.h"
#include "core/sound.h"

void fichazul::fallen() {
    play_sound(game(), "snd_recarga1j2");
    G(*this).puntajej[21] += 1;
}
