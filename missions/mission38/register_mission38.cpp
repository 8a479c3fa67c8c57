#include "engine/game.h"
#include "missions/mission38/agente.h"
#include "missions/mission38/agente_little.h"
#include "missions/mission38/alien_dispara.h"
#include "missions/mission38/boton_agte.h"
#include "missions/mission38/bottle_agte.h"
#include "missions/mission38/disparo_alien.h"
#include "missions/mission38/entrada.h"
#include "missions/mission38/laser_38.h"
#include "missions/mission38/llave2_38.h"
#include "missions/mission38/llave_38.h"
#include "missions/mission38/mission38.h"
#include "missions/mission38/mission38_globals.h"
#include "missions/mission38/puerta_agte_baja.h"
#include "missions/mission38/puerta_agte_sube.h"
#include "missions/mission38/salida_38.h"

void register_mission38(eng::KindRegistry& kinds) {
    // The floor and what lies on it first, the agent and the shots over them.
    kinds.add<boton_agte>("boton_agte", {.sprite = "spr_boton_agte", .depth = 6, .anim_speed = 0});
    kinds.add<bottle_agte>("bottle_agte", {.sprite = "spr_bottle_agte", .depth = 5, .anim_speed = 0});
    kinds.add<llave_38>("llave_38", {.sprite = "spr_llave", .depth = 5, .anim_speed = 0});
    kinds.add<llave2_38, llave_38>("llave2_38", {.sprite = "spr_llave2_38", .depth = 5, .anim_speed = 0});
    kinds.add<salida_38>("salida_38", {.sprite = "spr_salida_38", .depth = 6, .anim_speed = 0});
    kinds.add<laser_38>("laser_38", {.sprite = "spr_laser_38", .depth = 3, .anim_speed = 0.25});
    kinds.add<puerta_agte_sube>("puerta_agte_sube",
                                {.sprite = "spr_puerta_agte", .depth = 2, .anim_speed = 0});
    kinds.add<puerta_agte_baja>("puerta_agte_baja",
                                {.sprite = "spr_puerta_agte", .depth = 2, .anim_speed = 0});
    // Its lamp's light falls under the agent.
    kinds.add<alien_dispara>("alien_dispara", {.sprite = "spr_alien_dispara", .depth = 1, .anim_speed = 0});
    kinds.add<agente>("agente", {.sprite = "spr_agente", .depth = 0, .anim_speed = agente::kAnimSpeed});
    kinds.add<agente_little, agente>("agente_little",
                                     {.sprite = "spr_agente", .depth = 0, .anim_speed = agente::kAnimSpeed});
    kinds.add<disparo_alien>("disparo_alien", {.sprite = "spr_disparo_alien", .depth = -1});
    kinds.add<entrada>("entrada", {});
}

void declare_mission38_globals(eng::GlobalTable& t) {
    t.add_block<Mission38Globals>();
}

void room_juego38_creation(eng::Game& g) {
    // The scene lists the guard first and the shrinking potion second, ahead of any other of their
    // kinds: the guard shoots down its corridor, and that potion is the pink one.
    if (alien_dispara* guard = g.first<alien_dispara>()) guard->direcciondisparo = 1;
    if (bottle_agte* potion = g.first<bottle_agte>()) potion->frame = bottle_agte::kShrinkFrame;
}
