#pragma once
// Sword: a swordsman runs to and fro between two pillars and throws his sword where the arrow
// turning around him points; five monsters walk in from the right and none may get past him.
#include "engine/kinds.h"

void register_mission36(eng::KindRegistry& kinds);
