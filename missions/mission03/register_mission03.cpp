#include "core/surfaces.h"
#include "missions/mission03/arco_j3.h"
#include "missions/mission03/flor_football.h"
#include "missions/mission03/jugador_obstaculo.h"
#include "missions/mission03/jugadorj1.h"
#include "missions/mission03/mission03.h"
#include "missions/mission03/pelota.h"
#include "missions/mission03/solidoj1.h"

void register_mission03(eng::KindRegistry& kinds) {
    kinds.add<jugadorj1>("jugadorj1", {.sprite = "spr_jugadorj1", .depth = -5, .anim_speed = 2});
    kinds.add<pelota>("pelota", {.sprite = "spr_pelota", .depth = -6, .anim_speed = 0});
    kinds.add<jugador_obstaculo>("jugador_obstaculo",
                                 {.sprite = "spr_jugador_obstaculo", .depth = -4, .anim_speed = 0});
    kinds.add<flor_football>("flor_football", {.sprite = "spr_flor_football", .depth = 10});
    kinds.add<solidoj1, surface_block>("solidoj1", {.sprite = "spr_solido", .solid = true});
    // The goal is over the ball and the players, so that a ball in it lies behind the mesh; its posts
    // over the mesh.
    kinds.add<palo_j3>("palo_j3", {.sprite = "spr_palo_j3", .depth = -11, .anim_speed = 0, .solid = true});
    // The net over the ball and the players, so that a ball in the goal lies behind the mesh.
    kinds.add<arco_j3>("arco_j3", {.sprite = "spr_arco_j3", .depth = -10, .anim_speed = 0});
}
