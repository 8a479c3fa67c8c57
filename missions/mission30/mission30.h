#pragma once
// Archer: a bow that swings up and down on its own pops ten falling balloons within 20 seconds.
#include "engine/kinds.h"

void register_mission30(eng::KindRegistry& kinds);
