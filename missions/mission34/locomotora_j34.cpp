#include "missions/mission34/locomotora_j34.h"

#include "kit/play_state.h"
#include "missions/mission34/ejemplo_tren.h"

void locomotora_j34::step() {
    // The wagons' bodies move in the physics update that follows; both stop with the freeze sum.
    if (kit::play_runs(*this)) x -= ejemplo_tren::kSpeed;
}

void locomotora_j34::outside_scene() {
    if (x < 0) destroy();
}
