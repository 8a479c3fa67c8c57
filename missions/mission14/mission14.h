#pragma once
// Copter: a craft with a board on a rope picks the castaways off an island and carries them away
// within thirty seconds.
#include "engine/instance.h"
#include "engine/kinds.h"

void register_mission14(eng::KindRegistry& kinds);
