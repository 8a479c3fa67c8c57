#pragma once
// Swim: an agent kicks his way through a stream of fish to the open hatch of a submarine. A fish,
// the surface or the seabed ends the swim.
#include "engine/kinds.h"

void register_mission31(eng::KindRegistry& kinds);
