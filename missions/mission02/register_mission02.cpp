#include "missions/mission02/lenador.h"
#include "missions/mission02/mission02.h"
#include "missions/mission02/nubes.h"
#include "missions/mission02/sensores_j2.h"
#include "missions/mission02/suelo_j2.h"
#include "missions/mission02/trianguloj2.h"
#include "missions/mission02/troncoj2.h"

void register_mission02(eng::KindRegistry& kinds) {
    kinds.add<lenador>("lenador", {.sprite = "spr_jugador1j3", .anim_speed = 0});
    // The shadow lies under him and under the logs.
    // Under him and under the logs.
    kinds.add<ancla_lenador>("ancla_lenador", {.sprite = "spr_ancla_lenador", .depth = 5, .anim_speed = 0});
    kinds.add<trianguloj2>("trianguloj2", {.sprite = "spr_trianguloj2", .depth = 2, .anim_speed = 0});
    // The lumberjack reads in front of the log he jumps.
    kinds.add<troncoj2>("troncoj2", {.sprite = "spr_troncoj2", .depth = 1, .anim_speed = 0});
    // Behind everything but the sky.
    kinds.add<nube1>("nube1", {.sprite = "spr_nube1", .depth = 20, .anim_speed = 0});
    kinds.add<nube2>("nube2", {.sprite = "spr_nube2", .depth = 20, .anim_speed = 0});
    kinds.add<suelo_j2>("suelo_j2", {.sprite = "spr_suelo_j2", .depth = 10, .anim_speed = 0, .solid = true});
    kinds.add<sensor_puntaje_j2>("sensor_puntaje_j2", {.sprite = "spr_sensor_puntaje_j2", .anim_speed = 0});
    kinds.add<sensor_fin_j2>("sensor_fin_j2", {.sprite = "spr_sensor_fin_j2", .anim_speed = 0});
}
