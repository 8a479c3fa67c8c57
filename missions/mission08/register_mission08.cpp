#include "missions/mission08/mission08.h"
#include "missions/mission08/puertacasaj8.h"
#include "missions/mission08/victima.h"
#include "missions/mission08/zombi1.h"
#include "overlays/mission_buttons.h"

void register_mission08(eng::KindRegistry& kinds) {
    kinds.add<victima>("victima");
    kinds.add<zombi1>("zombi1");
    kinds.add<puertacasaj8>("puertacasaj8");
}

void room_juego8_creation(eng::Game& g) {
    place_mission_buttons(g);
}
