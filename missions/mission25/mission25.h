#pragma once
// Ants: a hand slams a target on the table; ten ants squashed under it win, one ladybug loses.
#include "engine/kinds.h"

void register_mission25(eng::KindRegistry& kinds);
