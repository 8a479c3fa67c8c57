#include "missions/mission34/agente_corre.h"
#include "missions/mission34/ejemplo_tren.h"
#include "missions/mission34/locomotora_j34.h"
#include "missions/mission34/mission34.h"

void register_mission34(eng::KindRegistry& kinds) {
    // In front of the wagons he runs on.
    kinds.add<agente_corre>("agente_corre", {.sprite = "spr_agente_corre", .depth = -1, .anim_speed = 0.4});
    // The scene picks each wagon's look by its frame.
    kinds.add<ejemplo_tren>("ejemplo_tren", {.sprite = "spr_ejemplo_tren", .anim_speed = 0, .solid = true});
    kinds.add<locomotora_j34>("locomotora_j34", {.sprite = "spr_locomotora_j34", .anim_speed = 0});
}
