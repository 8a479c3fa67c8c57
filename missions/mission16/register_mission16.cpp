#include "missions/mission16/lanza.h"
#include "missions/mission16/mission16.h"
#include "missions/mission16/ninja_run.h"
#include "missions/mission16/puerta_cast.h"

void register_mission16(eng::KindRegistry& kinds) {
    kinds.add<ninja_run>("ninja_run", {.sprite = "spr_ninjastop", .anim_speed = 0});
    // In front of everything, the ninja included.
    kinds.add<lanza>("lanza", {.sprite = "spr_lanza", .depth = -1, .anim_speed = 0});
    // Behind the ninja, who runs through it. Mission 79 places this same door.
    kinds.add<puerta_cast>("puerta_cast", {.sprite = "spr_puerta_cast", .depth = 1, .anim_speed = 0});
}

void room_juego16_creation(eng::Game& g) {
    // The scene lists its three doors first to last along the run: the first two are shut, the
    // third is the way out.
    int placed = 0;
    for (puerta_cast* door : g.all<puerta_cast>())
        if (placed++ < 2) door->puerta = 1;
}
