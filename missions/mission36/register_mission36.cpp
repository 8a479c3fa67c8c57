#include "missions/mission36/enemigo36.h"
#include "missions/mission36/espada1j4.h"
#include "missions/mission36/mission36.h"
#include "missions/mission36/p1j4_2.h"
#include "missions/mission36/pared36.h"

void register_mission36(eng::KindRegistry& kinds) {
    // In front of the monsters he runs through, behind his own sword.
    kinds.add<p1j4_2>("p1j4_2", {.sprite = p1j4_2::kArmed, .depth = -1, .anim_speed = 0.4});
    kinds.add<espada1j4>("espada1j4", {.sprite = "spr_espada1j4", .depth = -2, .anim_speed = 0});
    kinds.add<enemigo36>("enemigo36", {.sprite = "spr_enemigo36", .anim_speed = 0.4});
    // Behind everything that walks past them.
    kinds.add<pared_izquierda36>("pared_izquierda36", {.sprite = "spr_pared36", .depth = 1, .anim_speed = 0});
    kinds.add<pared_derecha36>("pared_derecha36", {.sprite = "spr_pared36", .depth = 1, .anim_speed = 0});
}
