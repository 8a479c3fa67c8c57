#include "missions/mission18/bomba18.h"
#include "missions/mission18/doctor18.h"
#include "missions/mission18/enfermo18.h"
#include "missions/mission18/mission18.h"

void register_mission18(eng::KindRegistry& kinds) {
    // His legs move only while he walks. In front of everything, the blasts included: the player
    // must see him between the bursts.
    kinds.add<doctor18>("doctor18", {.sprite = "spr_doctor18", .depth = -1, .anim_speed = 0});
    // Behind the doctor, who walks past the bed; the bombs fall in front of it.
    kinds.add<enfermo18>("enfermo18", {.sprite = "spr_enfermo18", .depth = 2, .anim_speed = 0});
    kinds.add<bomba18>("bomba18", {.sprite = "spr_bomba18", .depth = 1, .anim_speed = 0});
}
