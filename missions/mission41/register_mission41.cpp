/*
 * Registers the mission's kinds and numbers the ledges when the room is created. A runner on the
 * ground who touches a ledge takes its number as his score, so kNumbers is the progress scale, 1
 * to 9, below the 10 the door gives.
 */
#include <iterator>

#include "missions/mission41/bouncer_41.h"
#include "missions/mission41/mission41.h"
#include "missions/mission41/muro_41.h"
#include "missions/mission41/plataforma_41.h"
#include "missions/mission41/player_41.h"
#include "missions/mission41/puerta_41.h"

void register_mission41(eng::KindRegistry& kinds) {
    kinds.add<player_41>("player_41",
                         {.sprite = "spr_run_41", .depth = 0, .anim_speed = player_41::kRunAnim});
    kinds.add<plataforma_41>("plataforma_41",
                             {.sprite = "spr_plataforma_41", .depth = 2, .anim_speed = 0, .solid = true});
    kinds.add<bouncer_41>("bouncer_41",
                          {.sprite = "spr_bouncer_41", .depth = 1, .anim_speed = 0, .solid = true});
    // Behind the runner, who goes through it.
    kinds.add<puerta_41>("puerta_41", {.sprite = "spr_puerta_41", .depth = 3, .anim_speed = 0});
    kinds.add<muro_41>("muro_41", {.sprite = "spr_muro_41", .depth = 2, .anim_speed = 0});
}

void room_juego41_creation(eng::Game& g) {
    // The scene lists its fourteen ledges first; their numbers go in that order.
    static constexpr double kNumbers[] = {2, 3, 1, 1, 1, 1, 1, 4, 5, 5, 6, 7, 8, 9};
    size_t placed = 0;
    // Depends on the ledges coming in scene order: the first gets 2, the fourteenth 9. A ledge
    // beyond the table keeps its default 0.
    for (plataforma_41* ledge : g.all<plataforma_41>())
        if (placed < std::size(kNumbers)) ledge->puntaje = kNumbers[placed++];
}
