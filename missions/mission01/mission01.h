#pragma once
// Tennis: a paddle player running up and down returns a ball that speeds up every step.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission01(eng::KindRegistry& kinds);
