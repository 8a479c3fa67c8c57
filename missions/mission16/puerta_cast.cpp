/*
 * Sets the shown frame from `puerta` again on each step.
 */
#include "missions/mission16/puerta_cast.h"

void puerta_cast::step() {
    frame = puerta == 0 ? kOpen : kShut;
}
