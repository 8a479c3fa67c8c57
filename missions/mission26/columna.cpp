#include "missions/mission26/columna.h"

#include <algorithm>

#include "core/surfaces.h"
#include "engine/game.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "kit/play_state.h"

namespace {
// Its body echoes its place back in single precision after every step, a hair off the floor's
// top: nearer than this counts as resting on it.
constexpr double kTouching = 1e-3;
}  // namespace

void columna::create() {
    mitiempo = game().rng().range(kWaitMin, kWaitMax);
    set_timer(1, mitiempo);
    // Moved by the game alone and felt only by the man: a sensor that gravity leaves alone, dynamic
    // so that it meets him at all.
    eng::BodyDef def;
    def.sensor = true;
    def.gravity_scale = 0;
    def.fixed_rotation = true;
    set_body(game().physics().make_body(*this, def));
}

void columna::timer(int index) {
    if (index == 1) sentido = kFalling;
}

std::optional<double> columna::gap_to_solid() const {
    std::optional<double> nearest;
    for (const solido* s : game().all<solido>()) nearest = std::min(nearest.value_or(1e300), distance_to(*s));
    return nearest;
}

void columna::step() {
    if (!kit::play_runs(*this)) return;
    if (sentido == kRising && y > kTop) {
        body().set_position(x, y - kRise);
        subir = 0;
    }
    if (sentido == kFalling)
        if (const std::optional<double> gap = gap_to_solid(); gap && *gap > kTouching)
            // It lands on the floor's top rather than a fall's length into it.
            body().set_position(x, y + std::min(kFall, *gap));
    if (const std::optional<double> gap = gap_to_solid(); gap && *gap <= kTouching) subir += 1;
    if (subir > kRestSteps) sentido = kRising;
    if (subir != 1 && y <= kTop) {
        set_timer(1, mitiempo);
        subir = 1;
    }
}
