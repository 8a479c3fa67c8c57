/*
 * Registers the boxing mission's kinds under their names, with sprite, depth and animation speed.
 * All have animation speed 0, so a frame stays until code changes it: the boxer's follows his
 * punch, and an animal's is drawn once when it is created.
 */
#include "missions/mission11/animalitos.h"
#include "missions/mission11/banqueta.h"
#include "missions/mission11/jugador1j12_new_new.h"
#include "missions/mission11/mission11.h"
#include "missions/mission11/mitad_tronco.h"
#include "missions/mission11/tronco_box.h"

void register_mission11(eng::KindRegistry& kinds) {
    // The lower depth draws him over the stand.
    kinds.add<jugador1j12_new_new>("jugador1j12_new_new",
                                   {.sprite = "spr_jugador1j12_new_new", .depth = -1, .anim_speed = 0});
    // Behind what it shows, so a log or an animal stands on its top.
    kinds.add<banqueta>("banqueta", {.sprite = "spr_banqueta", .depth = 1, .anim_speed = 0});
    kinds.add<tronco_box>("tronco_box", {.sprite = "spr_tronco_box", .anim_speed = 0});
    kinds.add<animalitos>("animalitos", {.sprite = "spr_animalitos", .anim_speed = 0});
    kinds.add<part1>("part1", {.sprite = "spr_part1", .anim_speed = 0});
    kinds.add<part2>("part2", {.sprite = "spr_part2", .anim_speed = 0});
}
