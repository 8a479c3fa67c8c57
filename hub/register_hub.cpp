#include "hub/register_hub.h"

#include "engine/game.h"
#include "hub/animacion_menu.h"
#include "hub/boton_atras.h"
#include "hub/controladormenu.h"
#include "hub/ganotodo.h"
#include "hub/juego1.h"
#include "hub/solido2.h"

void register_hub_kinds(eng::KindRegistry& kinds) {
    kinds.add<controladormenu>("controladormenu");
    kinds.add<juego1>("juego1");
    kinds.add<animacion_menu>("animacion_menu");
    kinds.add<solido2>("solido2", {.solid = true});
    kinds.add<ganotodo>("ganotodo");
    kinds.add<boton_atras>("boton_atras");
}
