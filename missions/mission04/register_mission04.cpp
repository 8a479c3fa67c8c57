#include "missions/mission04/mission04.h"

#include "missions/mission04/agua.h"
#include "missions/mission04/avion1j11.h"
#include "missions/mission04/hombrecito_av.h"
#include "overlays/mission_buttons.h"

void register_mission04(eng::KindRegistry& kinds) {
    kinds.add<avion1j11>("avion1j11");
    kinds.add<hombrecito_av>("hombrecito_av");
    kinds.add<agua>("agua");
}

void room_juego4_creation(eng::Game& g) {
    place_mission_buttons(g);
}
