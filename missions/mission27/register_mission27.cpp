#include "missions/mission27/mission27.h"
#include "missions/mission27/ninja_27.h"

void register_mission27(eng::KindRegistry& kinds) {
    kinds.add<ninja_27>("ninja_27", {.sprite = "spr_ninja27", .anim_speed = 0});
}
