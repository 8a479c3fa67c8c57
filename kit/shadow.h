#pragma once
// A soft shadow under a character or a thing in the air: one sprite drawn before its owner, at an
// offset, turned and faded. `kCharacterShadow` is the shared soft blot most characters use; a
// mission with a shadow of its own shape passes its sprite.
//
//   void draw(eng::Canvas& c) override {
//       kit::draw_shadow(c, x, y, {.dx = 10, .dy = 10, .angle = angle});
//       draw_self(c);
//   }
#include <string_view>

#include "engine/canvas.h"

namespace kit {

inline constexpr std::string_view kCharacterShadow = "spr_sombraj1j1";

struct Shadow {
    std::string_view sprite = kCharacterShadow;
    double dx = 0, dy = 0;  // from the point given to draw_shadow
    double scale = 1;
    double angle = 0;  // drawing angle, counter-clockwise degrees
    double alpha = 1;
};

// Draws the shadow at (x + dx, y + dy); nothing when it is wholly faded.
void draw_shadow(eng::Canvas& c, double x, double y, const Shadow& s);

// How a shadow changes as its owner comes down to the ground: from far (high up) to near (on it).
struct ShadowFade {
    double far_scale = 1, near_scale = 1;
    double far_alpha = 0, near_alpha = 1;
};
// `nearness` runs from 0 (as high as the shadow reaches, or higher) to 1 (on the ground); it is
// clamped. Scale and alpha are set from the fade; the rest of `s` is kept.
Shadow faded(Shadow s, const ShadowFade& fade, double nearness);

// The nearness of a thing `height` units above the ground, for a shadow that reaches `reach` units up.
double nearness(double height, double reach);

}  // namespace kit
