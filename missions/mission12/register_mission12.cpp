#include "missions/mission12/cono_19.h"
#include "missions/mission12/creadorconos_19.h"
#include "missions/mission12/jugador1j7_new.h"
#include "missions/mission12/meta_j12.h"
#include "missions/mission12/mission12.h"
#include "missions/mission12/pared.h"

void register_mission12(eng::KindRegistry& kinds) {
    // Over the cones it shoves and the line it crosses.
    kinds.add<jugador1j7_new>("jugador1j7_new",
                              {.sprite = "spr_jugador1j7_new", .depth = -1, .anim_speed = 0});
    kinds.add<cono_19>("cono_19", {.sprite = "spr_cono_19", .anim_speed = 0});
    kinds.add<creadorconos_19>("creadorconos_19", {.sprite = "spr_creadorconos_19", .anim_speed = 0});
    // Painted on the asphalt, under everything that drives over it.
    kinds.add<meta_j12>("meta_j12", {.sprite = "spr_meta_j12", .depth = 2, .anim_speed = 0});
    kinds.add<pared>("pared", {.sprite = "spr_pared", .solid = true});
}
