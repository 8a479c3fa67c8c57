#pragma once
// Doctor: hold to walk a doctor under falling bombs past a sick man, who is cured as he goes by.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission18(eng::KindRegistry& kinds);
