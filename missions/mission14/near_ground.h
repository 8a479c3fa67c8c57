#pragma once
// Craft and castaways grow as they come down to the island, as if the camera looked down on them:
// 1.2 times on the sand, back to their own size 100 units above it.
#include "engine/game.h"
#include "engine/instance.h"
#include "missions/mission14/suelo_j23.h"

namespace mission14 {

inline constexpr double kNearGround = 100;

// Measures `distancia` to the island (it keeps its last value if there is none) and scales the
// instance from it.
inline void scale_by_ground(eng::Instance& i, double& distancia) {
    if (const suelo_j23* ground = i.game().first<suelo_j23>()) distancia = i.distance_to(*ground);
    const double s = distancia < kNearGround ? 1.2 - distancia / 500 : 1;
    i.xscale = s;
    i.yscale = s;
}

}  // namespace mission14
