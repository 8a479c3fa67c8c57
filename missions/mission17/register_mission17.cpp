/*
 * Ties each kind of the mission to its name and its default sprite, depth and animation speed, and
 * adds the block that holds both look counters.
 */
#include "missions/mission17/balaj17.h"
#include "missions/mission17/buenoj17.h"
#include "missions/mission17/maloj17.h"
#include "missions/mission17/mission17.h"
#include "missions/mission17/mission17_globals.h"
#include "missions/mission17/puertasensor.h"
#include "missions/mission17/tanquej17.h"

void register_mission17(eng::KindRegistry& kinds) {
    // In front of the walkers, who pass under its barrel into the door.
    kinds.add<tanquej17>("tanquej17", {.sprite = "spr_tanquej17", .depth = -2, .anim_speed = 0});
    kinds.add<balaj17>("balaj17", {.sprite = "spr_balaj17", .depth = -1, .anim_speed = 0});
    kinds.add<puertasensor>("puertasensor", {.sprite = "spr_puertasensor", .depth = 1, .anim_speed = 0});
    // The walkers' anim_speed is more than a starting value: personaje_j17::step sets 0 while play
    // is stopped and reads this default back when it runs.
    kinds.add<buenoj17>("buenoj17", {.sprite = "spr_buenoj17", .anim_speed = 0.1});
    kinds.add<maloj17>("maloj17", {.sprite = "spr_maloj17", .anim_speed = 0.2});
}

void declare_mission17_globals(eng::GlobalTable& table) {
    table.add_block<Mission17Globals>();
}
