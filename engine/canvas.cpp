// TEMPORARY: replaced by the renderer implementation.
#include "engine/canvas.h"
namespace eng {
class TextureCache {};
class FontCache {};
Canvas::~Canvas() = default;
void Canvas::clear(Color) {}
void Canvas::sprite(const Sprite&, int, double, double, double, double, double, Color, double) {}
void Canvas::sprite_tiled(const Sprite&, double, double, bool, bool, Color, double) {}
}  // namespace eng
