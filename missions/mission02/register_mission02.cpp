#include "missions/mission02/lenador.h"
#include "missions/mission02/mission02.h"
#include "missions/mission02/nubes.h"
#include "missions/mission02/sensores_j2.h"
#include "missions/mission02/suelo_j2.h"
#include "missions/mission02/trianguloj2.h"
#include "missions/mission02/troncoj2.h"
#include "overlays/mission_buttons.h"

void register_mission02(eng::KindRegistry& kinds) {
    kinds.add<lenador>("lenador");
    kinds.add<ancla_lenador>("ancla_lenador");
    kinds.add<trianguloj2>("trianguloj2");
    kinds.add<troncoj2>("troncoj2");
    kinds.add<nube1>("nube1");
    kinds.add<nube2>("nube2");
    kinds.add<suelo_j2>("suelo_j2", {.solid = true});
    kinds.add<sensor_puntaje_j2>("sensor_puntaje_j2");
    kinds.add<sensor_fin_j2>("sensor_fin_j2");
}

void room_juego2_creation(eng::Game& g) {
    place_mission_buttons(g);
}
