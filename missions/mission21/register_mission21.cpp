#include "missions/mission21/ficharoja.h"
#include "missions/mission21/fichazul.h"
#include "missions/mission21/huecoj21.h"
#include "missions/mission21/mission21.h"

void register_mission21(eng::KindRegistry& kinds) {
    // The player's token over the blue ones, so its arrow is never hidden.
    kinds.add<ficharoja>("ficharoja", {.sprite = "spr_ficharoja", .depth = -1, .anim_speed = 0});
    kinds.add<fichazul>("fichazul", {.sprite = "spr_fichazul", .anim_speed = 0});
    // Under every token; a token dropping in goes just above it.
    kinds.add<huecoj21>("huecoj21", {.sprite = "spr_huecoj21", .depth = 10, .anim_speed = 0});
}
