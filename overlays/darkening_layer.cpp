#include "overlays/darkening_layer.h"

#include "engine/canvas.h"

void draw_darkening_layer(eng::Canvas& c) {
    // A plain blended fill: the same picture as a stretched dark square, at a fraction of the
    // cost, since no texture is sampled for the 900,000 pixels it covers.
    constexpr eng::Color kShade{11, 10, 20};
    c.rect({0, 0, eng::kScreenW, eng::kScreenH}, kShade, 0.7);
}
