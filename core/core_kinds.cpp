#include "core/core_kinds.h"

#include "core/boton.h"
#include "core/line.h"
#include "core/madre.h"
#include "core/pantalla.h"
#include "engine/game.h"

void register_core_kinds(eng::KindRegistry& kinds) {
    kinds.add<madre>("madre");
    kinds.add<pantalla>("pantalla");
    kinds.add<boton>("boton");
    kinds.add<line>("line");
}
