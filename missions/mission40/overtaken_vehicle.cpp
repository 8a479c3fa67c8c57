/*
 * Counts and sounds an overtake once per vehicle, though below_player is called again every step.
 */
#include "missions/mission40/overtaken_vehicle.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"

void overtaken_vehicle::below_player() {
    if (sume == 0) {
        G(*this).puntajej[40] += 1;
        sume = 1;
    }
    if (sone == 0) {
        play_sound(game(), "snd_positive_tuba");
        sone = 1;
    }
}
