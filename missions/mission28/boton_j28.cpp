/*
 * Opens the exit by changing its frame, which the skeleton reads on touching the door.
 */
#include "missions/mission28/boton_j28.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "missions/mission28/puerta_gana28.h"
#include "missions/mission28/skeleton_28.h"

void boton_j28::contact(eng::Instance& other) {
    if (!other.is<skeleton_28>()) return;
    // Contacts repeat through a touch; this check lets only the first press sound and open.
    if (shown_frame() == kUp) {
        play_sound(game(), "snd_abrepuerta");
        if (puerta_gana28* exit = game().first<puerta_gana28>()) exit->frame = puerta_gana28::kOpen;
        frame = kPressed;
    }
    G(*this).puntajej[28] = 8;
}
