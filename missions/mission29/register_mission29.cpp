#include "missions/mission29/hoja_frog.h"
#include "missions/mission29/insecto_dai.h"
#include "missions/mission29/insecto_iad.h"
#include "missions/mission29/jugador1j5_new_new.h"
#include "missions/mission29/lengua.h"
#include "missions/mission29/mission29.h"
#include "missions/mission29/nube_vik.h"

void register_mission29(eng::KindRegistry& kinds) {
    kinds.add<jugador1j5_new_new>("jugador1j5_new_new",
                                  {.sprite = "spr_jugador1j5_new_new", .anim_speed = 0});
    kinds.add<hoja_frog>("hoja_frog", {.sprite = "spr_hoja_frog", .depth = 1, .anim_speed = 0});
    // Out of the frog's mouth, over its face.
    kinds.add<lengua>("lengua", {.sprite = "spr_lengua", .depth = -1, .anim_speed = 0});
    // A caught insect rides over the tongue that holds it.
    const eng::KindDefaults insect{.sprite = "spr_mosca_j29", .depth = -2, .anim_speed = 0.2};
    kinds.add<insecto_iad>("insecto_iad", insect);
    kinds.add<insecto_dai>("insecto_dai", insect);
    // Far behind the insects of the upper band.
    kinds.add<nube_vik>("nube_vik", {.sprite = "spr_nuevasnubes", .depth = 40, .anim_speed = 0});
}
