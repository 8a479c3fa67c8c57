#pragma once
// Who meets whom on the swordsman's field: the sword meets monsters and pillars, the swordsman
// only pillars, and monsters only swords, so they walk through the pillars and through him, and
// a sword leaves his hand without knocking into him.
#include <cstdint>

namespace capas_j36 {
inline constexpr uint16_t kSwordsman = 0x0002;
inline constexpr uint16_t kSword = 0x0004;
inline constexpr uint16_t kMonster = 0x0008;
inline constexpr uint16_t kPillar = 0x0010;
}  // namespace capas_j36
