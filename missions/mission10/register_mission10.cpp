#include "missions/mission10/meta_j10.h"
#include "missions/mission10/mission10.h"
#include "missions/mission10/ranasalta.h"
#include "missions/mission10/troncoj10.h"
#include "overlays/mission_buttons.h"

void register_mission10(eng::KindRegistry& kinds) {
    kinds.add<ranasalta>("ranasalta");
    kinds.add<troncoj10>("troncoj10");
    kinds.add<meta_j10>("meta_j10");
}

void room_juego10_creation(eng::Game& g) {
    place_mission_buttons(g);
}
