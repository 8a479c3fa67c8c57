/*
 * Returns the view to rest before adding a fresh offset, so shakes never add up.
 */
#include "missions/mission06/view_shake.h"

void shake_view(eng::Game& g, double rest_x, double rest_y, double amplitude) {
    g.view.x = rest_x;
    g.view.y = rest_y;
    if (amplitude <= 0) return;
    g.view.x += g.rng().range(-amplitude, amplitude);
    g.view.y += g.rng().range(-amplitude, amplitude);
}
