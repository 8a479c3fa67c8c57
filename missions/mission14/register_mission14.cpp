#include "missions/mission14/avion1j11_new.h"
#include "missions/mission14/hombrecito.h"
#include "missions/mission14/mission14.h"
#include "missions/mission14/suelo_j23.h"
#include "missions/mission14/tablaj11.h"

void register_mission14(eng::KindRegistry& kinds) {
    // Over its own trail, its rope and the people it carries.
    kinds.add<avion1j11_new>("avion1j11_new",
                             {.sprite = "spr_avion1j11_new", .depth = -2, .anim_speed = 0.05});
    kinds.add<tablaj11>("tablaj11", {.sprite = "spr_tablaj11", .depth = -1, .anim_speed = 0});
    // Solid, so a newcomer is never set down on top of one already waiting.
    kinds.add<hombrecito>("hombrecito", {.sprite = "spr_hombrecito", .anim_speed = 0.2, .solid = true});
    kinds.add<suelo_j23>("suelo_j23",
                         {.sprite = "spr_suelo_j23", .depth = 5, .anim_speed = 0, .solid = true});
}
