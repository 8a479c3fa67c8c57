#include "missions/mission07/barrilj6.h"
#include "missions/mission07/botellaj7.h"
#include "missions/mission07/cactusj6.h"
#include "missions/mission07/creadores_j7.h"
#include "missions/mission07/jugador1j6.h"
#include "missions/mission07/mission07.h"
#include "missions/mission07/piedraj6.h"
#include "missions/mission07/proyectil1j6.h"
#include "missions/mission07/topes_j7.h"
#include "overlays/mission_buttons.h"

void register_mission07(eng::KindRegistry& kinds) {
    kinds.add<jugador1j6>("jugador1j6");
    kinds.add<proyectil1j6>("proyectil1j6");
    // The field's things are solid: the sources look for room among them.
    kinds.add<barrilj6>("barrilj6", {.solid = true});
    kinds.add<cactusj6>("cactusj6", {.solid = true});
    kinds.add<piedraj6>("piedraj6", {.solid = true});
    kinds.add<botellaj7>("botellaj7", {.solid = true});
    kinds.add<anclacactus>("anclacactus");
    kinds.add<creadordecosasj6>("creadordecosasj6");
    kinds.add<creador_bottellas>("creador_bottellas");
    kinds.add<tope_arriba_j7>("tope_arriba_j7");
    kinds.add<tope_abajo_j7>("tope_abajo_j7");
}

void room_juego7_creation(eng::Game& g) {
    place_mission_buttons(g);
}
