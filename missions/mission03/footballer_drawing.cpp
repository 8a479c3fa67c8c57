#include "missions/mission03/footballer_drawing.h"

namespace {
constexpr double kShadowOffset = 10;
}  // namespace

void draw_footballer(eng::Instance& footballer, eng::Canvas& c) {
    c.sprite("spr_sombraj1j1", 0, footballer.x + kShadowOffset, footballer.y + kShadowOffset, 1, 1,
             footballer.angle);
    footballer.draw_self(c);
}
