#pragma once
// How every press-and-release button looks while a finger is down on it: a little smaller and a
// shade darker, so that the press reads at phone size and on any colour of button.
#include "engine/instance.h"

inline constexpr double kPressedScale = 0.92;
inline constexpr eng::Color kPressedTint{196, 196, 206};

// `size` is how much bigger than its art the button is drawn when it is up.
inline void look_pressed(eng::Instance& button, bool pressed, double size = 1) {
    button.xscale = button.yscale = size * (pressed ? kPressedScale : 1);
    button.tint = pressed ? kPressedTint : eng::kWhite;
}
