#pragma once
// Insects: a frog on a leaf catches ten insects with its tongue within 30 seconds. An arrow turns
// round it and a press shoots the tongue the way the arrow points.
#include "engine/kinds.h"

void register_mission29(eng::KindRegistry& kinds);
