#include "missions/mission06/agua_42.h"
#include "missions/mission06/barra_42.h"
#include "missions/mission06/bolagolf_42.h"
#include "missions/mission06/globales_j6.h"
#include "missions/mission06/goteo_42.h"
#include "missions/mission06/hoyo_42.h"
#include "missions/mission06/jugador1_j42.h"
#include "missions/mission06/mission06.h"
#include "missions/mission06/nube_42.h"
#include "missions/mission06/plataforma_42.h"
#include "missions/mission06/solidoplat_42.h"
#include "overlays/mission_buttons.h"

void register_mission06(eng::KindRegistry& kinds) {
    kinds.add<estado_j6>("estado_j6");
    kinds.add<jugador1_j42>("jugador1_j42");
    kinds.add<bolagolf_42>("bolagolf_42");
    // Every platform kind and what it carries is solid: the ball's bounce sound re-arms only once
    // it is clear of all of them, and of the tee's ground.
    kinds.add<plataforma_42>("plataforma_42", {.solid = true});
    kinds.add<plataforma1_42, plataforma_42>("plataforma1_42", {.solid = true});
    kinds.add<plataforma2_42, plataforma_42>("plataforma2_42", {.solid = true});
    kinds.add<plataforma3_42, plataforma_42>("plataforma3_42", {.solid = true});
    kinds.add<plataforma4_42, plataforma_42>("plataforma4_42", {.solid = true});
    kinds.add<plataforma5_42, plataforma_42>("plataforma5_42", {.solid = true});
    kinds.add<pieza_plataforma_42>("pieza_plataforma_42", {.solid = true});
    kinds.add<solidoplat_42, pieza_plataforma_42>("solidoplat_42", {.solid = true});
    kinds.add<solidoplat2_42, pieza_plataforma_42>("solidoplat2_42", {.solid = true});
    kinds.add<solidoplat3_42, pieza_plataforma_42>("solidoplat3_42", {.solid = true});
    kinds.add<hoyo_42>("hoyo_42");
    kinds.add<nube_42>("nube_42");
    kinds.add<goteo_42>("goteo_42", {.box_contacts = true});
    kinds.add<barra_42>("barra_42");
    kinds.add<agua_42>("agua_42");
}

void room_juego6_creation(eng::Game& g) {
    globales_j6_de(g) = {};
    place_mission_buttons(g);
}
