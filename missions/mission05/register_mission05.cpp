#include "missions/mission05/bola1_j5.h"
#include "missions/mission05/jugador1j5.h"
#include "missions/mission05/mission05.h"
#include "missions/mission05/sensorbolaj5.h"

void register_mission05(eng::KindRegistry& kinds) {
    kinds.add<bola1_j5>("bola1_j5", {.sprite = "spr_bola1_j5", .depth = -1, .anim_speed = 0});
    kinds.add<jugador1j5>("jugador1j5", {.sprite = "spr_jugador1j5", .anim_speed = 0});
    // Drawn over the ball, so the ball's eyelet tucks into the pulley and the slam reads on the sills.
    kinds.add<sensorbolaj5_sup>("sensorbolaj5_sup",
                                {.sprite = "spr_sensorbolaj5_sup", .depth = -2, .anim_speed = 0});
    kinds.add<sensorbolaj5_inf>("sensorbolaj5_inf",
                                {.sprite = "spr_sensorbolaj5_inf", .depth = -2, .anim_speed = 0});
}
