#include "missions/mission25/creador_humo.h"

#include <cmath>
#include <numbers>

#include "core/sound.h"
#include "engine/game.h"
#include "engine/random.h"
#include "kit/animated_effects.h"
#include "kit/play_state.h"

void creador_humo::create() {
    eng::Game& g = game();
    eng::Random& rng = g.rng();
    constexpr double kDegrees = std::numbers::pi / 180;
    for (int k = 0; k < kPuffs; ++k) {
        // Two radii and two angles: the puffs fill a lopsided ring rather than a circle.
        const double r1 = rng.range(kNearest, kFarthest), a1 = rng.range(0, 360);
        const double r2 = rng.range(kNearest, kFarthest), a2 = rng.range(0, 360);
        g.create<humo_mesa>(x + r1 * std::cos(a1 * kDegrees), y - r2 * std::sin(a2 * kDegrees));
    }
    if (kit::play_runs(g)) play_sound(g, "snd_golpemesa");
    destroy();
}
