#include "missions/mission10/meta_j10.h"
#include "missions/mission10/mission10.h"
#include "missions/mission10/ranasalta.h"
#include "missions/mission10/troncoj10.h"

void register_mission10(eng::KindRegistry& kinds) {
    // Over the logs and the bank; its frame says whether it sits or leaps.
    kinds.add<ranasalta>("ranasalta", {.sprite = "spr_ranasalta", .depth = -1, .anim_speed = 0});
    // Under the frog that sits on it.
    kinds.add<troncoj10>("troncoj10", {.sprite = "spr_troncoj10", .depth = 1, .anim_speed = 0});
    kinds.add<meta_j10>("meta_j10", {.sprite = "spr_meta_j10", .depth = 2, .anim_speed = 0});
}
