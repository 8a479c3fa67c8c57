#include "missions/mission20/aljibe.h"

#include "core/globals.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "missions/mission20/aljibe_inf.h"
#include "missions/mission20/fuegocasa.h"

void aljibe::create() {
    game().create<aljibe_inf>(x, y);
}

void aljibe::step() {
    Globals& gl = G(*this);
    // Each bucket lights two lamps: five buckets fill the ten.
    gl.puntajeparcial = 2 * gl.puntajej[20];
    if (gl.puntajej[20] >= fuegocasa::kBucketsToPutOut) kit::raise_win(gl);
}
