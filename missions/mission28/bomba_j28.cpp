/*
 * Explodes and removes itself under the skeleton or the cracked block; the skeleton's own contact
 * raises the loss.
 */
#include "missions/mission28/bomba_j28.h"

#include "core/globals.h"
#include "engine/game.h"
#include "kit/animated_effects.h"
#include "missions/mission28/bloque_fisurado.h"
#include "missions/mission28/skeleton_28.h"

void bomba_j28::contact(eng::Instance& other) {
    if (other.is<skeleton_28>()) {
        game().create<explosion>(x, y);
        destroy();
    } else if (other.is<bloque_fisurado>()) {
        game().create<explosion>(x, y);
        // Set, not added: the score becomes 4 whatever it was.
        G(*this).puntajej[28] = 4;
        destroy();
    }
}
