/*
 * Draws a shadow sprite beside its owner and works out its size and opacity from the owner's
 * height.
 */
#include "kit/shadow.h"

#include <algorithm>

namespace kit {

void draw_shadow(eng::Canvas& c, double x, double y, const Shadow& s) {
    if (s.alpha <= 0) return;
    c.sprite(s.sprite, 0, x + s.dx, y + s.dy, s.scale, s.scale, s.angle, eng::kWhite, s.alpha);
}

Shadow faded(Shadow s, const ShadowFade& fade, double nearness) {
    const double t = std::clamp(nearness, 0.0, 1.0);
    s.scale = fade.far_scale + (fade.near_scale - fade.far_scale) * t;
    s.alpha = fade.far_alpha + (fade.near_alpha - fade.far_alpha) * t;
    return s;
}

double nearness(double height, double reach) {
    // A height of 50 with a reach of 200 gives 0.75; below ground counts as 1. The reach must be
    // above zero.
    return std::clamp(1 - std::max(0.0, height) / reach, 0.0, 1.0);
}

}  // namespace kit
