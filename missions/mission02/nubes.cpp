/*
 * Moves a cloud by its own drift while play runs.
 */
#include "missions/mission02/nubes.h"

#include "kit/play_state.h"

void nube_j2::step() {
    if (kit::play_runs(*this)) x += drift_;
}
