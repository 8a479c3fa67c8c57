/*
 * Stands a bottle on the field and, at its first bullet, bursts it, adds a point and destroys it.
 */
#include "missions/mission07/botellaj7.h"

#include "core/globals.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "kit/particle_sprites.h"
#include "missions/mission07/field_j7.h"
#include "missions/mission07/proyectil1j6.h"

void botellaj7::create() {
    field_j7::stand(*this);
    // A sensor reports the touch without pushing back, which leaves the bullet's flight
    // undisturbed.
    give_static_body(*this, /*sensor=*/true);
}

void botellaj7::contact(eng::Instance& other) {
    if (broken_ || !other.is<proyectil1j6>()) return;
    broken_ = true;
    field_j7::burst(*this, kit::sprites::vidrios);
    G(*this).puntajej[7] += 1;
    destroy();
}
