#pragma once
// Chips: a red token shot across a felt board pushes ten blue tokens into the hole in its middle;
// the red token must not follow them in.
#include "engine/kinds.h"

void register_mission21(eng::KindRegistry& kinds);
