/*
 * Picks the door's target each step: miy in state 0, otherwise 96 units higher.
 */
#include "missions/mission38/puerta_agte_sube.h"

#include "engine/game.h"
#include "missions/mission38/mission38_globals.h"

void puerta_agte_sube::step() {
    slide_toward(M38(game()).estadopuerta == 0 ? miy : miy - kTravel);
}
