#include "overlays/darkening_layer.h"

#include "engine/canvas.h"

void draw_darkening_layer(eng::Canvas& c) {
    // The square is a fifteenth of the screen wide and a tenth high, so these scales cover it.
    c.sprite("spr_cubonegro", 0, 640, 360, 15, 10, 0, eng::kWhite, 0.7);
}
