/*
 * Picks a sideways shift of one scene width, then applies it through the body or straight to x.
 */
#include "kit/screen_wrap.h"

#include "engine/game.h"

namespace kit {

void wrap_across(eng::Instance& i, WrapFrom edges) {
    const double w = i.game().scene_width();
    const eng::Rect box = i.bbox();
    double shift = 0;
    // Strict comparison: a box just touching the edge stays put.
    if (box.l > w)
        shift = -w;
    else if (box.r < 0 && edges == WrapFrom::either_side)
        shift = w;
    if (shift == 0) return;
    if (i.has_body())
        i.body().set_position(i.x + shift, i.y);
    else
        i.x += shift;
}

}  // namespace kit
