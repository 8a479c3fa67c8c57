#include "missions/mission38/agente_little.h"

#include "engine/game.h"
#include "engine/physics.h"

void agente_little::create() {
    // The body takes its size from the box as scaled, so the scale comes first.
    xscale = yscale = kScale;
    agente::create();
}

void agente_little::timer(int index) {
    if (index != 1) {
        agente::timer(index);
        return;
    }
    // He grows back visible, whatever was left of his invisibility.
    become(*game().create<agente>(x, y));
}

void agente_little::shrink() {
    // Another potion while small only keeps him small for longer.
    set_timer(1, kSmallSteps);
}
