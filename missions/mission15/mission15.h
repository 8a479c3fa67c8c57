#pragma once
// Martians: a gunner patrols the ground and shoots down ten blue ships within 45 seconds; every
// red one he hits costs him a point.
#include "engine/kinds.h"

void register_mission15(eng::KindRegistry& kinds);
