#pragma once
// Cowboy: riding a rail cart up and down the left edge, he shoots across a field of barrels, cacti
// and stones at the bottles on the far side, ten of them within 30 seconds.
#include "engine/kinds.h"

void register_mission07(eng::KindRegistry& kinds);
