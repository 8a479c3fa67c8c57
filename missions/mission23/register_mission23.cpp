#include "missions/mission23/arana.h"
#include "missions/mission23/hilo_j23.h"
#include "missions/mission23/lanza_j23.h"
#include "missions/mission23/mission23.h"
#include "missions/mission23/telarana.h"

void register_mission23(eng::KindRegistry& kinds) {
    kinds.add<arana>("arana", {.sprite = "spr_arana", .anim_speed = 0.1});
    kinds.add<hilo_j23>("hilo_j23", {});
    // In front of the spider they strike and of the web they fly through.
    kinds.add<lanza_j23>("lanza_j23", {.sprite = "spr_lanza_j23", .depth = -1, .anim_speed = 0});
    // Far behind what moves.
    kinds.add<telarana>("telarana", {.sprite = "spr_telarana", .depth = 10, .anim_speed = 0});
}
