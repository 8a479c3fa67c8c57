#include "missions/mission04/mission04.h"

#include "missions/mission04/agua.h"
#include "missions/mission04/avion1j11.h"
#include "missions/mission04/hombrecito_av.h"

void register_mission04(eng::KindRegistry& kinds) {
    // Over its own trail and over the skydivers it flies through.
    kinds.add<avion1j11>("avion1j11", {.sprite = "spr_avion1j11", .depth = -1, .anim_speed = 0.05});
    kinds.add<hombrecito_av>("hombrecito_av", {.sprite = "spr_hombrecito_av", .anim_speed = 0});
    // Behind the drops of the splashes thrown up from it.
    kinds.add<agua>("agua", {.sprite = "spr_agua", .depth = 10, .anim_speed = 0});
}
