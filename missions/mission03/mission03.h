#pragma once
// Soccer: a player who either spins in place or runs must score five goals in a minute.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission03(eng::KindRegistry& kinds);
