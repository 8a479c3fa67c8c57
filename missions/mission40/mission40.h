#pragma once
// Road: the car drives up a busy two-way road, swerving left and right at a press, and must get
// past ten vehicles going its way without touching anything.
#include "engine/kinds.h"

void register_mission40(eng::KindRegistry& kinds);
