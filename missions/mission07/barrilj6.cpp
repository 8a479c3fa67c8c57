/*
 * Stands a barrel on the field with a static body, and bursts and destroys it at its first bullet.
 */
#include "missions/mission07/barrilj6.h"

#include "core/surfaces.h"
#include "engine/game.h"
#include "missions/mission07/field_j7.h"
#include "missions/mission07/proyectil1j6.h"

namespace {
constexpr std::string_view kStaves[] = {"spr_astilla_barril1", "spr_astilla_barril2"};
}

void barrilj6::create() {
    field_j7::stand(*this);
    give_static_body(*this);
}

void barrilj6::contact(eng::Instance& other) {
    if (broken_ || !other.is<proyectil1j6>()) return;
    // Set before the burst, so a further contact finds it already broken.
    broken_ = true;
    field_j7::burst(*this, kStaves);
    destroy();
}
