#pragma once
#include <cstdint>

#include "engine/instance.h"

namespace kit {

// Debris never collides with other debris: a burst of a hundred would otherwise spend the frame
// on contacts between pieces nobody looks at.
inline constexpr uint16_t kDebrisCategory = 0x8000;

// How a piece of debris sits in the physics world. Sizes and masses are chosen so that the pushes
// the game gives its effects (0.01 to 20 N·s) send each kind a distance that reads on screen.
struct DebrisBody {
    double side = 12;      // of its square body at scale 1, in scene units
    double mass = 0.1;     // kilograms at scale 1; larger pieces are heavier by their area
    double damping = 0.5;  // linear; keeps light pieces from falling away too fast
    double angular_damping = 0.5;
    bool hits_scene = true;  // false: it passes in front of or behind everything
};

// Gives the effect its body at its present position, scale and drawing angle.
void give_debris_body(eng::Instance& effect, const DebrisBody& settings);

}  // namespace kit
