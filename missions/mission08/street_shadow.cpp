#include "missions/mission08/street_shadow.h"

namespace {
// The shared round shadow is 80 by 72: flattened onto the pavement and a little wider than the feet.
constexpr double kShadowSide = 80, kShadowRound = 72;
constexpr double kShadowHeight = 18;
constexpr double kShadowSpread = 0.8;  // of the walker's box width
}  // namespace

void draw_street_shadow(eng::Canvas& c, const eng::Instance& walker) {
    const eng::Rect box = walker.bbox();
    const double width = box.width() * kShadowSpread;
    c.sprite("spr_sombraj1j1", 0, (box.l + box.r) / 2, box.b, width / kShadowSide,
             kShadowHeight / kShadowRound, 0, eng::kWhite, walker.alpha);
}
