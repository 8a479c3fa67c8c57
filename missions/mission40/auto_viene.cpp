/*
 * Limits each car to one whoosh, given up if another is already sounding.
 */
#include "missions/mission40/auto_viene.h"

#include "core/sound.h"
#include "engine/audio/audio.h"
#include "engine/game.h"

void auto_viene::below_player() {
    if (sone == 1) return;
    sone = 1;
    if (!game().sounds().playing("snd_automepaso")) play_sound(game(), "snd_automepaso");
}
