#pragma once
#include "engine/instance.h"
#include "engine/render/canvas.h"

// Every vehicle casts its own outline on the asphalt, a little down and to the right, before it
// draws itself: a round blot would not read as a car seen from above.
inline void draw_with_road_shadow(eng::Instance& v, eng::Canvas& c) {
    constexpr double kDx = 5, kDy = 7, kAlpha = 0.3;
    if (v.sprite)
        c.sprite(*v.sprite, v.shown_frame(), v.x + kDx, v.y + kDy, v.xscale, v.yscale, v.angle,
                 eng::Color{0, 0, 0}, kAlpha);
    v.draw_self(c);
}
