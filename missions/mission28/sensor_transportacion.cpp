/*
 * Shows the pad lit while the skeleton's position, its feet, lies inside the pad's box, and dim
 * when there is no skeleton.
 */
#include "missions/mission28/sensor_transportacion.h"

#include "engine/game.h"
#include "engine/render/canvas.h"
#include "missions/mission28/skeleton_28.h"

void sensor_transportacion::draw(eng::Canvas& c) {
    const skeleton_28* skeleton = game().first<skeleton_28>();
    const bool lit = skeleton && bbox().contains(skeleton->x, skeleton->y);
    c.sprite(*sprite, lit ? kLit : kDim, x, y, xscale, yscale, angle, tint, alpha);
}
