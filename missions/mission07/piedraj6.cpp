#include "missions/mission07/piedraj6.h"

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "missions/mission07/field_j7.h"
#include "missions/mission07/proyectil1j6.h"

namespace {
// Mostly the big grey chips, a third the smaller ones.
constexpr std::string_view kChips[] = {"spr_piedra1", "spr_piedra1", "spr_piedra2"};
}  // namespace

void piedraj6::create() {
    field_j7::stand(*this);
    // A sensor, so the bullet that breaks it keeps its course and the two new ones fan out of it.
    give_static_body(*this, /*sensor=*/true);
}

void piedraj6::contact(eng::Instance& other) {
    if (broken_ || !other.is<proyectil1j6>()) return;
    broken_ = true;
    field_j7::burst(*this, kChips);
    const double vx = other.body().vx(), vy = other.body().vy();
    for (double turn : {kFan, -kFan}) {
        auto* shard = game().create<proyectil1j6>(x, y);
        shard->body().set_velocity(vx, vy + turn);
    }
    destroy();
}
