#pragma once
// Boxing: a boxer punches the logs that pop up on a stand, and must spare the animals.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission11(eng::KindRegistry& kinds);
