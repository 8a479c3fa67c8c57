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
    kinds.add<juego1>("juego1", {.sprite = "spr_iconos_juegos", .anim_speed = 0});
    // Over the blocks, which pass behind it as they drop in.
    kinds.add<animacion_menu>("animacion_menu", {.sprite = "spr_animacion_menu", .depth = -10});
    // The blocks drop in from behind it, as from behind the bar it carries.
    kinds.add<solido2>("solido2", {.sprite = "spr_solido2", .depth = -9, .solid = true});
    kinds.add<ganotodo>("ganotodo", {.sprite = "spr_ganotodo", .depth = -100});
    // Over the blocks that fall past it.
    kinds.add<boton_atras>("boton_atras", {.sprite = "spr_boton_pausa", .depth = -50, .anim_speed = 0});
}
