/*
 * Binds each object kind of the mission to the name, sprite and depth it is created with. A
 * smaller depth lies further in front, from the ball at -2 back to the shadow at 5. Animation
 * speed is 0 throughout, so a frame changes only when code sets it, as the player's step does.
 */
#include "missions/mission42/aroytabla.h"
#include "missions/mission42/gordolanza.h"
#include "missions/mission42/mission42.h"
#include "missions/mission42/pelota_basket.h"
#include "missions/mission42/pelotabasket_v.h"
#include "missions/mission42/player_42.h"
#include "missions/mission42/sensores_42.h"
#include "missions/mission42/sombra_42.h"

void register_mission42(eng::KindRegistry& kinds) {
    kinds.add<player_42>("player_42", {.sprite = "spr_player_42", .depth = 0, .anim_speed = 0});
    kinds.add<gordolanza>("gordolanza", {.sprite = "spr_gordolanza", .depth = 1, .anim_speed = 0});
    // In front of both figures and of the hoop, so a ball is never lost behind the net.
    kinds.add<pelota_basket>("pelota_basket", {.sprite = "spr_pelota_basket", .depth = -2, .anim_speed = 0});
    kinds.add<aroytabla>("aroytabla", {.sprite = "spr_aroytabla", .depth = 2, .anim_speed = 0});
    // Neither gate gives a depth, so both keep the default; they are built with Shown::no.
    kinds.add<sensor_entrada_42>("sensor_entrada_42", {.sprite = "spr_zona_perder_j1", .anim_speed = 0});
    kinds.add<sensor_gol_42>("sensor_gol_42", {.sprite = "spr_zona_perder_j1", .anim_speed = 0});
    // Depth 5 puts the shadow behind the spare balls at 4, the hoop at 2 and the figures at 1 and
    // 0.
    kinds.add<sombra_42>("sombra_42", {.sprite = "spr_sombrapersonas", .depth = 5, .anim_speed = 0});
    kinds.add<pelotabasket_v>("pelotabasket_v", {.sprite = "spr_pelota_basket", .depth = 4, .anim_speed = 0});
}
