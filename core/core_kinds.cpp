/*
 * Registers the core classes under the names they are looked up by, together with their starting
 * sprite, animation and solidity.
 */
#include "core/core_kinds.h"

#include "core/boton.h"
#include "core/line.h"
#include "core/madre.h"
#include "core/pantalla.h"
#include "core/surfaces.h"
#include "engine/game.h"

void register_core_kinds(eng::KindRegistry& kinds) {
    kinds.add<madre>("madre");
    kinds.add<pantalla>("pantalla", {.sprite = "spr_pantalla", .anim_speed = 0});
    // The animation speed is 0 because `boton` advances its own frame up to 3 and `line` picks
    // frame 0 or 1 at each step.
    kinds.add<boton>("boton", {.sprite = "spr_boton_sube", .anim_speed = 0});
    kinds.add<line>("line", {.sprite = "spr_line", .anim_speed = 0});
    kinds.add<surface_block>("surface_block", {.solid = true});
    kinds.add<solido, surface_block>("solido", {.sprite = "spr_solido", .solid = true});
    kinds.add<superficie, surface_block>("superficie", {.sprite = "spr_superficie", .solid = true});
}
