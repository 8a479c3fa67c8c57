#include "missions/mission39/aguaj12.h"
#include "missions/mission39/control_nube.h"
#include "missions/mission39/jugador1j12.h"
#include "missions/mission39/mission39.h"
#include "missions/mission39/murcielago_vista.h"
#include "missions/mission39/rayoj12.h"

void register_mission39(eng::KindRegistry& kinds) {
    kinds.add<jugador1j12>("jugador1j12", {.sprite = "spr_lluvia_red", .anim_speed = 0.2});
    kinds.add<aguaj12>("aguaj12", {.sprite = "spr_aguaj12", .depth = 1, .anim_speed = 0});
    // Over everything in the world: the flash whitens the whole scene.
    kinds.add<rayoj12>("rayoj12", {.sprite = "spr_rayoj12", .depth = -20, .anim_speed = 0});
    // In front of the drops, which come out of them, and behind the flash.
    kinds.add<control_nube>("control_nube", {.depth = -5, .anim_speed = 0});
    // Far in the sky, behind the rain.
    kinds.add<murcielago_vista>("murcielago_vista",
                                {.sprite = "spr_murcielago_vista", .depth = 10, .anim_speed = 0.2});
}
