#include "missions/mission22/armaduraj22.h"
#include "missions/mission22/cohete_22.h"
#include "missions/mission22/mission22.h"
#include "missions/mission22/tanquej22.h"

void register_mission22(eng::KindRegistry& kinds) {
    kinds.add<armaduraj22>("armaduraj22",
                           {.sprite = "spr_armadura_espera", .anim_speed = armaduraj22::kAnimSpeed});
    // In front of the rocket it fires, which leaves its barrel rather than appearing before it.
    kinds.add<tanquej22>("tanquej22", {.sprite = "spr_tanquej22", .depth = -1, .anim_speed = 0});
    // The flame at its tail flickers.
    kinds.add<cohete_22>("cohete_22", {.sprite = "spr_cohete_22", .anim_speed = 0.25});
}
