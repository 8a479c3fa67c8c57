/*
 * Turns an instance's box into eight points, 45 degrees apart, on a scaled ellipse.
 */
#include "missions/mission31/oval_body.h"

#include <cmath>
#include <numbers>

eng::Shape oval_within_box(const eng::Instance& i, double fraction) {
    const eng::Rect box = i.bbox();
    // Subtracting x and y makes the centre an offset from the instance, whose origin may lie
    // off-centre.
    const double cx = (box.l + box.r) / 2 - i.x, cy = (box.t + box.b) / 2 - i.y;
    const double rx = (box.r - box.l) / 2 * fraction, ry = (box.b - box.t) / 2 * fraction;
    std::vector<std::pair<double, double>> outline;
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        outline.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return eng::Shape::polygon(std::move(outline));
}
