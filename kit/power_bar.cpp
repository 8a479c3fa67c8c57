#include "kit/power_bar.h"

#include <algorithm>

#include "assets/palette.h"

namespace kit {

namespace {
constexpr double kOutline = 3;  // the game's ink outline
// The fill warms as it rises, so a full charge reads at a glance.
constexpr double kHotShare = 0.8;
}  // namespace

double PowerBar::share(double strength, double full) {
    // Written so that a NaN strength reads as empty.
    if (!(strength > 0) || !(full > 0)) return 0;
    return std::min(1.0, strength / full);
}

eng::Rect PowerBar::filled(double strength, double full) const {
    const eng::Rect inner{area_.l + kOutline, area_.t + kOutline, area_.r - kOutline, area_.b - kOutline};
    const double s = share(strength, full);
    eng::Rect f = inner;
    if (fills_ == Fills::rightward)
        f.r = inner.l + inner.width() * s;
    else
        f.t = inner.b - inner.height() * s;
    return f;
}

void PowerBar::draw(eng::Canvas& c, double strength, double full) const {
    c.rect(area_, palette::ink);
    const eng::Rect inner{area_.l + kOutline, area_.t + kOutline, area_.r - kOutline, area_.b - kOutline};
    c.rect(inner, palette::panel);
    const bool hot = share(strength, full) >= kHotShare;
    c.rect(filled(strength, full), hot ? palette::red : palette::gold);
}

}  // namespace kit
