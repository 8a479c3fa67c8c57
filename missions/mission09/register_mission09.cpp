#include "missions/mission09/agente_spring.h"
#include "missions/mission09/lavaj2.h"
#include "missions/mission09/mission09.h"
#include "missions/mission09/plataforma_j9.h"
#include "missions/mission09/puerta_exit.h"

void register_mission09(eng::KindRegistry& kinds) {
    kinds.add<agente_spring>("agente_spring", {.sprite = "spr_agente_spring", .anim_speed = 0});
    // The lava strip laps over a pillar's foot.
    kinds.add<plataforma_j9>("plataforma_j9",
                             {.sprite = "spr_plataforma_j9", .depth = 2, .anim_speed = 0, .solid = true});
    // Behind the agent.
    kinds.add<puerta_exit>("puerta_exit", {.sprite = "spr_puerta_exit", .depth = 1, .anim_speed = 0});
    // Over the pillars' feet, under the agent.
    kinds.add<lavaj2>("lavaj2", {.sprite = "spr_lavaj2", .depth = 1, .anim_speed = 0.1});
}

void room_juego9_creation(eng::Game& g) {
    // The scene lists the five platforms first, left to right: their place in the row is their score.
    int place = 0;
    for (plataforma_j9* platform : g.all<plataforma_j9>()) platform->puntaje = place++;
}
