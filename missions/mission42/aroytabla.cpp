/*
 * Has the mission's score kept up to date on every step.
 */
#include "missions/mission42/aroytabla.h"

#include "core/globals.h"
#include "kit/mission_outcome.h"

void aroytabla::step() {
    kit::keep_score(G(*this), 42);
}
