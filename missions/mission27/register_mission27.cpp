#include "missions/mission27/mission27.h"
#include "missions/mission27/ninja_27.h"

void register_mission27(eng::KindRegistry& kinds) {
    // Ready at the start, hand on the sword; the first press sets him running.
    kinds.add<ninja_27>("ninja_27", {.sprite = "spr_ninja27_listo", .anim_speed = 0});
}
