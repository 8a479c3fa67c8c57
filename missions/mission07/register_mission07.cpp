#include "engine/game.h"
#include "missions/mission07/barrilj6.h"
#include "missions/mission07/botellaj7.h"
#include "missions/mission07/cactusj6.h"
#include "missions/mission07/creadores_j7.h"
#include "missions/mission07/jugador1j6.h"
#include "missions/mission07/mission07.h"
#include "missions/mission07/piedraj6.h"
#include "missions/mission07/proyectil1j6.h"
#include "missions/mission07/topes_j7.h"

void register_mission07(eng::KindRegistry& kinds) {
    kinds.add<jugador1j6>("jugador1j6", {.sprite = "spr_cow_boy_red", .anim_speed = 0.2});
    // Over the field's things it flies past.
    kinds.add<proyectil1j6>("proyectil1j6", {.sprite = "spr_proyectil1j6", .depth = -10, .anim_speed = 0});
    // The field's things are solid: the sources look for room among them. Each stands at the depth
    // of its feet (field_j7::stand).
    kinds.add<barrilj6>("barrilj6", {.sprite = "spr_barrilj6", .anim_speed = 0, .solid = true});
    kinds.add<cactusj6>("cactusj6", {.sprite = "spr_cactusj6", .anim_speed = 0.4, .solid = true});
    kinds.add<piedraj6>("piedraj6", {.sprite = "spr_piedraj6", .anim_speed = 0, .solid = true});
    kinds.add<botellaj7>("botellaj7", {.sprite = "spr_botellaj7", .anim_speed = 0, .solid = true});
    kinds.add<anclacactus>("anclacactus");
    // Unseen in play; in the editor each shows the room a new thing needs.
    kinds.add<creadordecosasj6>("creadordecosasj6", {.sprite = "spr_creadordecosasj6", .anim_speed = 0});
    kinds.add<creador_bottellas>("creador_bottellas", {.sprite = "spr_creador_bottellas", .anim_speed = 0});
    kinds.add<tope_arriba_j7>("tope_arriba_j7", {.sprite = "spr_tope_arriba_j7", .anim_speed = 0});
    kinds.add<tope_abajo_j7>("tope_abajo_j7", {.sprite = "spr_tope_abajo_j7", .anim_speed = 0});
}
