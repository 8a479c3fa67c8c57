#include "missions/mission09/agente_spring.h"
#include "missions/mission09/lavaj2.h"
#include "missions/mission09/mission09.h"
#include "missions/mission09/plataforma_j9.h"
#include "missions/mission09/puerta_exit.h"
#include "overlays/mission_buttons.h"

void register_mission09(eng::KindRegistry& kinds) {
    kinds.add<agente_spring>("agente_spring");
    kinds.add<plataforma_j9>("plataforma_j9", {.solid = true});
    kinds.add<puerta_exit>("puerta_exit");
    kinds.add<lavaj2>("lavaj2");
}

void room_juego9_creation(eng::Game& g) {
    place_mission_buttons(g);
    // The scene lists the five platforms first, left to right: their place in the row is their score.
    int place = 0;
    for (plataforma_j9* platform : g.all<plataforma_j9>()) platform->puntaje = place++;
}
