#include "screens/picture_strip.h"

#include "engine/game.h"
#include "engine/types.h"

namespace {
constexpr double kSpeed = 12;
constexpr double kSpacing = 150;
// By here a picture has left the screen on the left.
constexpr double kGoneLine = -75;
}  // namespace

void cuadro_vista::step() {
    x -= kSpeed;
    if (cree == 0 && x < eng::kScreenW) {
        cuadro_vista* next = game().create<cuadro_vista>(x + kSpacing, y);
        next->frame = (shown_frame() + 1) % sprite->frames();
        next->depth = depth;
        cree = 1;
    }
    if (x < kGoneLine) destroy();
}
