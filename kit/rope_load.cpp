/*
 * Ties a load to a craft centre to centre and draws the line between the same two points.
 */
#include "kit/rope_load.h"

#include "assets/palette.h"
#include "engine/render/canvas.h"

namespace kit {

eng::JointId tie_on_rope(eng::Instance& craft, eng::Instance& load, double length) {
    // Both bodies must exist already. The anchors are the present positions, and the final true
    // keeps the pair colliding.
    return craft.game().physics().rope(craft.body(), load.body(), craft.x, craft.y, load.x, load.y, length,
                                       true);
}

void draw_rope(eng::Canvas& c, const eng::Instance& craft, const eng::Instance& load) {
    c.line(craft.x, craft.y, load.x, load.y, 2, palette::ink);
}

}  // namespace kit
