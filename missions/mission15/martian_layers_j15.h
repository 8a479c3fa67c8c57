#pragma once
// Who meets whom over the martians' sky: a shot meets only ships, and ships only shots, so ships
// that overtake one another, or the debris of a hit, cost the solver nothing.
#include <cstdint>

namespace martian_layers_j15 {
inline constexpr uint16_t kShip = 0x0002;
inline constexpr uint16_t kShot = 0x0004;
}  // namespace martian_layers_j15
