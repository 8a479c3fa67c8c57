#pragma once
// Who meets whom under the storm: the bearer meets only raindrops, and a raindrop meets everything
// but other raindrops and the splashes, so a shower of twenty falls through itself.
#include <cstdint>

#include "kit/debris_body.h"

namespace rain_layers_j39 {
inline constexpr uint16_t kBearer = 0x0002, kDrop = 0x0004;
inline constexpr uint16_t kBearerMeets = kDrop;
inline constexpr uint16_t kDropMeets = uint16_t(0xFFFF & ~(kDrop | kit::kDebrisCategory));
}  // namespace rain_layers_j39
