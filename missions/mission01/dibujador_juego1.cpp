/*
 * Draws one sprite at a fixed place, mirrored sideways by its negative x scale.
 */
#include "missions/mission01/dibujador_juego1.h"

#include "engine/canvas.h"

void dibujador_juego1::draw(eng::Canvas& c) {
    c.sprite("spr_tribuna_j1", 0, 1280, 36, -1, 1);
}
