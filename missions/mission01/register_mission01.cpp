#include "missions/mission01/bola_tenis.h"
#include "missions/mission01/dibujador_juego1.h"
#include "missions/mission01/jugadortenis.h"
#include "missions/mission01/mission01.h"

void register_mission01(eng::KindRegistry& kinds) {
    kinds.add<jugadortenis>("jugadortenis", {.sprite = "spr_jugadortenis", .anim_speed = 0.15});
    // Over the player when it meets his racket.
    kinds.add<bola_tenis>("bola_tenis", {.sprite = "spr_bola_tenis", .depth = -1});
    // Over the player, whose racket reaches up into the fence when he runs along it.
    kinds.add<dibujador_juego1>("dibujador_juego1", {.depth = -5});
}
