#pragma once
// Where the hub's stack stands. Slot k (1 … 24) lies in row (k − 1) div 8 and column (k − 1) mod 8;
// slots k, k + 8 and k + 16 share a column.
#include <cstdint>

namespace hub {

inline constexpr int kColumns = 8;
inline constexpr double kColumnSpacing = 150;

inline int row_of(int slot) {
    return (slot - 1) / kColumns;
}
inline int column_of(int slot) {
    return (slot - 1) % kColumns;
}

// A fresh stack is dropped from above the screen: each column starts 64 higher than the one to its
// left, so the columns land one after the other from left to right, the lowest row first.
inline double fresh_x(int slot) {
    return 116 + kColumnSpacing * column_of(slot);
}
inline double fresh_y(int slot) {
    return -588 + 160 * row_of(slot) - 64 * column_of(slot);
}

// A block that replaces a burst one starts behind the info bar, above its column.
inline double refill_x(int slot) {
    return 115 + kColumnSpacing * column_of(slot);
}
inline constexpr double kRefillY = -32;

// Where the info bar is dropped from when the hub is built fresh.
inline constexpr double kBarX = 640;
inline constexpr double kBarY = -44;

// Collision groups. Blocks stand on the floor and on each other only: the bar and its shelf lie
// across the top of every column, and a refilled block must fall past them onto its column. Debris
// (the kit's own category) passes in front of the blocks, so a burst never jostles the stack.
inline constexpr uint16_t kFloorCategory = 0x0001;  // the scene's floor and walls
inline constexpr uint16_t kBlockCategory = 0x0002;
inline constexpr uint16_t kShelfCategory = 0x0004;  // the info bar and its landing surface

}  // namespace hub
