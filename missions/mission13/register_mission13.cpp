/*
 * Registers the ping-pong mission's three kinds with their sprites and drawing order.
 */
#include "missions/mission13/esferaj6.h"
#include "missions/mission13/mission13.h"
#include "missions/mission13/tablaroja.h"
#include "missions/mission13/tablas_pong.h"

void register_mission13(eng::KindRegistry& kinds) {
    // Over everything it flies past, glints included.
    kinds.add<esferaj6>("esferaj6", {.sprite = "spr_esferaj6", .depth = -2});
    kinds.add<tablaroja>("tablaroja", {.sprite = "spr_tablaroja", .depth = -1, .anim_speed = 0});
    // The frame is the board's colour, picked once in create(), so it must not animate.
    kinds.add<tablas_pong>("tablas_pong", {.sprite = "spr_tablas_pong", .anim_speed = 0});
}
