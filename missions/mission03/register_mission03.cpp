#include "core/surfaces.h"
#include "missions/mission03/arco_j3.h"
#include "missions/mission03/flor_football.h"
#include "missions/mission03/jugador_obstaculo.h"
#include "missions/mission03/jugadorj1.h"
#include "missions/mission03/mission03.h"
#include "missions/mission03/pelota.h"
#include "missions/mission03/solidoj1.h"
#include "overlays/mission_buttons.h"

void register_mission03(eng::KindRegistry& kinds) {
    kinds.add<jugadorj1>("jugadorj1");
    kinds.add<pelota>("pelota");
    kinds.add<jugador_obstaculo>("jugador_obstaculo");
    kinds.add<flor_football>("flor_football");
    kinds.add<solidoj1, surface_block>("solidoj1", {.solid = true});
    kinds.add<palo_j3>("palo_j3", {.solid = true});
    kinds.add<arco_j3>("arco_j3");
}

void room_juego3_creation(eng::Game& g) {
    place_mission_buttons(g);
}
