#include "core/core_kinds.h"

#include "core/boton.h"
#include "core/line.h"
#include "core/madre.h"
#include "core/pantalla.h"
#include "core/surfaces.h"
#include "engine/game.h"

void register_core_kinds(eng::KindRegistry& kinds) {
    kinds.add<madre>("madre");
    kinds.add<pantalla>("pantalla");
    kinds.add<boton>("boton");
    kinds.add<line>("line");
    kinds.add<surface_block>("surface_block", {.solid = true});
    kinds.add<solido, surface_block>("solido", {.solid = true});
    kinds.add<superficie, surface_block>("superficie", {.solid = true});
    kinds.add<borde, surface_block>("borde", {.solid = true});
}
