#include "missions/mission20/aljibe.h"
#include "missions/mission20/aljibe_inf.h"
#include "missions/mission20/avion1j11_new_new.h"
#include "missions/mission20/casa1.h"
#include "missions/mission20/fuegocasa.h"
#include "missions/mission20/mission20.h"
#include "missions/mission20/tablaj11_new.h"

void register_mission20(eng::KindRegistry& kinds) {
    // Over everything it flies past, its rope and its bucket included.
    kinds.add<avion1j11_new_new>("avion1j11_new_new",
                                 {.sprite = "spr_avion1j11_new_new", .depth = -5, .anim_speed = 0.05});
    kinds.add<tablaj11_new>("tablaj11_new", {.sprite = "spr_tablaj11_new", .anim_speed = 0});
    // The water over a dipped bucket and the tank's walls over both, so the bucket is seen to go in.
    kinds.add<aljibe_inf>("aljibe_inf", {.sprite = "spr_aljibe_inf", .depth = -2, .anim_speed = 0});
    kinds.add<aljibe>("aljibe", {.sprite = "spr_aljibe", .depth = -3, .anim_speed = 0.2});
    // The fire before the house, the bucket before the fire.
    kinds.add<casa1>("casa1", {.sprite = "spr_casa1", .depth = 2, .anim_speed = 0});
    kinds.add<fuegocasa>("fuegocasa", {.sprite = "spr_fuegocasa", .depth = 1, .anim_speed = 0.2});
}
