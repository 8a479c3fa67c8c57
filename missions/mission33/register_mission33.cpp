#include <iterator>
#include <vector>

#include "missions/mission33/brazo_bas.h"
#include "missions/mission33/frente_bote_bas.h"
#include "missions/mission33/gangster_bas.h"
#include "missions/mission33/gangster_lanza.h"
#include "missions/mission33/mission33.h"
#include "missions/mission33/pelota_gangster.h"
#include "missions/mission33/pelota_gangster_v.h"

void register_mission33(eng::KindRegistry& kinds) {
    kinds.add<gangster_bas>("gangster_bas", {.sprite = "spr_gangster_bas", .depth = 1, .anim_speed = 0});
    // In front of him: it swings across his chest.
    kinds.add<brazo_bas>("brazo_bas", {.sprite = "spr_brazo_bas", .depth = -1, .anim_speed = 0});
    kinds.add<gangster_lanza>("gangster_lanza",
                              {.sprite = "spr_gangster_lanza", .depth = -2, .anim_speed = 0});
    // In the chute until it drops.
    kinds.add<pelota_gangster>("pelota_gangster",
                               {.sprite = "spr_pelota_gangster", .depth = 2, .anim_speed = 0});
    kinds.add<pelota_gangster_v>("pelota_gangster_v", {.sprite = "spr_pelota_gangster_v", .anim_speed = 0});
    kinds.add<frente_bote_bas>("frente_bote_bas",
                               {.sprite = "spr_frente_bote_bas", .depth = -5, .anim_speed = 0});
}

void room_juego33_creation(eng::Game& g) {
    // The scene places them so that these numbers run 1 to 5 from left to right: each shows while
    // at least that many balls are left, so the row goes out from its right end.
    constexpr int kNumbers[] = {4, 3, 2, 5, 1};
    const std::vector<pelota_gangster_v*> icons = g.all<pelota_gangster_v>();
    for (size_t k = 0; k < icons.size() && k < std::size(kNumbers); ++k) icons[k]->minumero = kNumbers[k];
}
