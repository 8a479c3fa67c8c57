#pragma once
// Rain: a torch bearer who never stops walking keeps his torch alight for 30 seconds under a storm,
// turned back by each press to pass between the raindrops.
#include "engine/kinds.h"

void register_mission39(eng::KindRegistry& kinds);
