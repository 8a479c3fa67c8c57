#pragma once
// Timber: a lumberjack jumps the logs that roll down the hill at him.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission02(eng::KindRegistry& kinds);
