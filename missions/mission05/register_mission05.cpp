#include "missions/mission05/bola1_j5.h"
#include "missions/mission05/jugador1j5.h"
#include "missions/mission05/mission05.h"
#include "missions/mission05/sensorbolaj5.h"
#include "overlays/mission_buttons.h"

void register_mission05(eng::KindRegistry& kinds) {
    kinds.add<bola1_j5>("bola1_j5");
    kinds.add<jugador1j5>("jugador1j5");
    kinds.add<sensorbolaj5_sup>("sensorbolaj5_sup");
    kinds.add<sensorbolaj5_inf>("sensorbolaj5_inf");
}

void room_juego5_creation(eng::Game& g) {
    place_mission_buttons(g);
}
