#include "missions/mission37/jugador1j9.h"
#include "missions/mission37/jugador2j9.h"
#include "missions/mission37/marca_j9.h"
#include "missions/mission37/mission37.h"
#include "missions/mission37/mission37_globals.h"

void register_mission37(eng::KindRegistry& kinds) {
    // The player draws the rope and the countdown over both figures, so the rival stands behind him.
    kinds.add<jugador1j9>("jugador1j9", {.sprite = "spr_jugador1j9", .depth = 0, .anim_speed = 0});
    kinds.add<jugador2j9>("jugador2j9", {.sprite = "spr_jugador2j9", .depth = 1, .anim_speed = 0});
    // Chalk on the grass, under both pairs of boots.
    kinds.add<marca_j9>("marca_j9", {.sprite = "spr_marca_j9", .depth = 3, .anim_speed = 0});
}

void declare_mission37_globals(eng::GlobalTable& table) {
    table.add_block<Mission37Globals>();
}
