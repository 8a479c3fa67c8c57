#include "missions/mission06/nube_42.h"

#include "engine/game.h"
#include "engine/random.h"
#include "kit/play_state.h"

namespace {
// Both stay behind the platforms and the balls: nothing the player watches hides behind a cloud.
constexpr int kNearDepth = 12, kFarDepth = 16;
constexpr double kGoneLeftOf = -100;
}  // namespace

void nube_42::create() {
    eng::Random& rng = game().rng();
    frame = rng.choose({0, 1, 2});
    profundidad = rng.choose({0, 0, 1});
    depth = profundidad == 0 ? kNearDepth : kFarDepth;
    alpha = profundidad == 0 ? 1 : 0.5;
}

void nube_42::step() {
    if (kit::play_runs(*this)) x -= profundidad == 0 ? kNearSpeed : kFarSpeed;
    if (x < kGoneLeftOf) destroy();
}
