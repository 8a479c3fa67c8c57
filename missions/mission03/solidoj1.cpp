/*
 * Sets up a fence piece just as its base surface_block does.
 */
#include "missions/mission03/solidoj1.h"

void solidoj1::create() {
    surface_block::create();
}
