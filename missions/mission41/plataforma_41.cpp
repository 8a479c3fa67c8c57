#include "missions/mission41/plataforma_41.h"

#include "core/surfaces.h"
#include "engine/game.h"
#include "kit/animated_effects.h"
#include "missions/mission41/player_41.h"

namespace {
constexpr double kAwayBeyond = 16;
// A landing comes from above: his centre well over the ledge's top.
constexpr double kFromAbove = 20;
// The ledges are scaled wide in the scene: a landing anywhere along one, or just off its edge as he
// slides on, puffs.
constexpr double kSideReach = 26;
constexpr double kPuffAbove = 5;
}  // namespace

void plataforma_41::create() {
    give_static_body(*this);
}

void plataforma_41::step() {
    const player_41* runner = game().first<player_41>();
    if (runner && distance_to(*runner) > kAwayBeyond) crearhumo = 1;
}

void plataforma_41::contact(eng::Instance& other) {
    if (!other.is<player_41>() || crearhumo != 1) return;
    const eng::Rect box = bbox();
    // Only a runner coming down lands: one running on from the next ledge of the row would puff at
    // every seam.
    const bool landing = static_cast<const player_41&>(other).coming_down();
    if (landing && other.y < y - kFromAbove && other.x >= box.l - kSideReach &&
        other.x <= box.r + kSideReach) {
        game().create<golpesuelo>(other.x, y - kPuffAbove);
        crearhumo = 0;
    }
}
