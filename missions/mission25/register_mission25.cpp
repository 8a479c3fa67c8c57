#include "missions/mission25/circuloj25.h"
#include "missions/mission25/creador_humo.h"
#include "missions/mission25/hormiga.h"
#include "missions/mission25/insecto_j25.h"
#include "missions/mission25/mano.h"
#include "missions/mission25/mariquita.h"
#include "missions/mission25/mission25.h"

void register_mission25(eng::KindRegistry& kinds) {
    // In front of everything on the table, which it comes down on.
    kinds.add<mano>("mano", {.sprite = "spr_mano", .depth = -1, .anim_speed = 0});
    // Under the insects that cross it.
    kinds.add<circuloj25>("circuloj25", {.sprite = "spr_circuloj25", .depth = 2});
    kinds.add<creador_humo>("creador_humo", {});
    kinds.add<insecto_j25>("insecto_j25", {});
    kinds.add<hormiga, insecto_j25>("hormiga", {.sprite = "spr_hormiga", .anim_speed = 0});
    kinds.add<mariquita, insecto_j25>("mariquita", {.sprite = "spr_mariquita", .anim_speed = 0});
}
