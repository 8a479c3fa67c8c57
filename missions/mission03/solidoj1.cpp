#include "missions/mission03/solidoj1.h"

void solidoj1::create() {
    set_sprite("spr_solido");
    surface_block::create();
}
