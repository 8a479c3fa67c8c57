/*
 * Registers the mission's kinds with their sprites, depths and animation speeds. A lower depth is
 * drawn in front: the wall and spikes at -1 cover the skeleton, which is given no depth here,
 * while the bomb and block at 1, the pads and button at 2 and the doors at 3 lie behind it. A
 * speed of 0 leaves a frame as it was set, so it can hold a state.
 */
#include "missions/mission28/bloque_fisurado.h"
#include "missions/mission28/bomba_j28.h"
#include "missions/mission28/boton_j28.h"
#include "missions/mission28/level_walls.h"
#include "missions/mission28/mission28.h"
#include "missions/mission28/puerta_gana28.h"
#include "missions/mission28/sensor_transportacion.h"
#include "missions/mission28/skeleton_28.h"
#include "missions/mission28/solido_destruye.h"

void register_mission28(eng::KindRegistry& kinds) {
    // Only the starting speed: the skeleton's step sets it again each time, to 0 in the air or
    // while play is stopped.
    kinds.add<skeleton_28>("skeleton_28",
                           {.sprite = "spr_skeleton_28", .anim_speed = skeleton_28::kWalkAnim});
    // Doors and pads behind the skeleton, who walks in front of them.
    kinds.add<puerta_transporta>("puerta_transporta",
                                 {.sprite = "spr_puerta_transporta", .depth = 3, .anim_speed = 0});
    kinds.add<sensor_transportacion>("sensor_transportacion",
                                     {.sprite = "spr_sensor_transportacion", .depth = 2, .anim_speed = 0});
    // Frame 1 is locked and 0 open, so running through the frames would unlock it without the
    // button.
    kinds.add<puerta_gana28>("puerta_gana28", {.sprite = "spr_puerta_gana28", .depth = 3, .anim_speed = 0});
    // The pressed frame has to stay, since it keeps the button from opening the exit twice.
    kinds.add<boton_j28>("boton_j28", {.sprite = "spr_boton_j28", .depth = 2, .anim_speed = 0});
    kinds.add<bomba_j28>("bomba_j28", {.sprite = "spr_bomba_j28", .depth = 1, .anim_speed = 0});
    kinds.add<bloque_fisurado>("bloque_fisurado",
                               {.sprite = "spr_bloque_fisurado", .depth = 1, .anim_speed = 0});
    // The skeleton walks into these two: they stand in front of it.
    kinds.add<solido_destruye, surface_block>(
        "solido_destruye", {.sprite = "spr_solido_destruye", .depth = -1, .anim_speed = 0});
    kinds.add<pinchos_j28>("pinchos_j28", {.sprite = "spr_pinchos_j28", .depth = -1, .anim_speed = 0});
    // The backdrop draws the level's walls: these are their bodies.
    kinds.add<pared_gira_j28, surface_block>("pared_gira_j28", {.sprite = "spr_solido"});
    kinds.add<pared_izquierda_j28, surface_block>("pared_izquierda_j28", {.sprite = "spr_solido"});
}
