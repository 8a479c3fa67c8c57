#include "missions/mission01/mission01.h"

#include "missions/mission01/bola_tenis.h"
#include "missions/mission01/dibujador_juego1.h"
#include "missions/mission01/jugadortenis.h"
#include "missions/mission01/sensor_perder_j1.h"
#include "overlays/mission_buttons.h"

void register_mission01(eng::KindRegistry& kinds) {
    kinds.add<jugadortenis>("jugadortenis");
    kinds.add<bola_tenis>("bola_tenis");
    kinds.add<dibujador_juego1>("dibujador_juego1");
    kinds.add<sensor_perder_j1>("sensor_perder_j1");
}

void room_juego1_creation(eng::Game& g) {
    place_mission_buttons(g);
}
