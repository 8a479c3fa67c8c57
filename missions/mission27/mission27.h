#pragma once
// Zig-zag: a ninja dashes diagonally along a narrow zig-zag path; every press turns him between
// up-right and down-right, and the edge of the path stops him for good.
#include "engine/kinds.h"

void register_mission27(eng::KindRegistry& kinds);
