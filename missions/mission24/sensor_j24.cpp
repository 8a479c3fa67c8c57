#include "missions/mission24/sensor_j24.h"

#include <string>

#include "assets/palette.h"
#include "engine/render/canvas.h"

namespace {
// The number floats in the band, high enough to be read over the pipes' mouths.
constexpr double kNumberY = 150;
}  // namespace

void sensor_j24::draw(eng::Canvas& c) {
    draw_self(c);
    if (shown_frame() == kWayOut) return;
    const std::string number = std::to_string(int(minumero));
    eng::TextStyle ink{.halign = eng::HAlign::center, .valign = eng::VAlign::middle, .color = palette::ink};
    c.text(eng::FontId::font1, x + 3, kNumberY + 3, number, ink);
    eng::TextStyle gold = ink;
    gold.color = palette::gold;
    c.text(eng::FontId::font1, x, kNumberY, number, gold);
}
