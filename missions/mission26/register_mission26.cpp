#include "missions/mission26/columna.h"
#include "missions/mission26/hombre_lentes.h"
#include "missions/mission26/mission26.h"

void register_mission26(eng::KindRegistry& kinds) {
    kinds.add<hombre_lentes>("hombre_lentes",
                             {.sprite = "spr_hombre_lentes_quieto", .anim_speed = hombre_lentes::kWalkAnim});
    // In front of the man: a column that reaches him falls over him, not behind.
    kinds.add<columna>("columna", {.sprite = "spr_columna_j26", .depth = -1, .anim_speed = 0});
}
