/*
 * Draws the panel, then one lamp per whole point: a score of 3.5 lights three, and anything above
 * ten lights all ten.
 */
#include "core/pantalla.h"

#include "core/globals.h"
#include "engine/canvas.h"

void pantalla::draw_screen(eng::Canvas& c) {
    draw_self(c);
    const double score = G(*this).puntajeparcial;
    for (size_t k = 0; k < kLampX.size(); ++k)
        if (score >= double(k + 1)) c.sprite("spr_luzroja", 0, kLampX[k], kLampY);
}
