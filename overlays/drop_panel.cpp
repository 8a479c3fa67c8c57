/*
 * Gives the panels their shared stretch, motion and look. A panel calls slide and then carry on
 * each step, so its buttons follow the position it has just reached.
 */
#include "overlays/drop_panel.h"

#include "engine/canvas.h"
#include "overlays/darkening_layer.h"

namespace {
constexpr double kSlide = 10;
constexpr double kRestLine = 322;  // from -200 it comes to rest at 330
}  // namespace

void drop_panel::settle() {
    xscale = 1.2;
    yscale = 1.5;
}

void drop_panel::slide() {
    // The test comes before the move, so a panel at 320 still takes a step and rests at 330, past
    // the line.
    if (y < kRestLine) y += kSlide;
}

void drop_panel::carry(eng::Instance* button) {
    // A null button is skipped.
    if (button && button->y < y + kButtonDrop) button->y += kSlide;
}

void drop_panel::draw_panel(eng::Canvas& c, std::string_view text, eng::Color color, double scale) {
    draw_darkening_layer(c);
    draw_self(c);
    eng::TextStyle style;
    style.halign = eng::HAlign::center;
    style.valign = eng::VAlign::middle;
    style.xscale = style.yscale = scale;
    style.color = color;
    c.text(eng::FontId::font1, x, y, text, style);
}
