/*
 * Draws a footballer in two layers, the shadow first so that it lies underneath.
 */
#include "missions/mission03/footballer_drawing.h"

#include "kit/shadow.h"

namespace {
// Used for both x and y.
constexpr double kShadowOffset = 10;
}  // namespace

void draw_footballer(eng::Instance& footballer, eng::Canvas& c) {
    kit::draw_shadow(c, footballer.x, footballer.y,
                     {.dx = kShadowOffset, .dy = kShadowOffset, .angle = footballer.angle});
    footballer.draw_self(c);
}
