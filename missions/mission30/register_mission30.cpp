#include "missions/mission30/arquero1_new.h"
#include "missions/mission30/flecharoja_new.h"
#include "missions/mission30/globorojo.h"
#include "missions/mission30/mission30.h"

void register_mission30(eng::KindRegistry& kinds) {
    kinds.add<arquero1_new>("arquero1_new", {.sprite = "spr_arquero1_new", .anim_speed = 0.2});
    // In front of the balloons they pop.
    kinds.add<flecharoja_new>("flecharoja_new",
                              {.sprite = "spr_flecharoja_new", .depth = -2, .anim_speed = 0});
    // Solid, so that a new balloon is only hung where none hangs yet.
    kinds.add<globorojo>("globorojo",
                         {.sprite = "spr_globorojo", .depth = 2, .anim_speed = 0, .solid = true});
}
