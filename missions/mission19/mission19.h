#pragma once
// Shot: a cowboy with six bullets breaks ten bottles, a shot timed on the green zone of a sweeping
// sight counting double.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/kinds.h"

void register_mission19(eng::KindRegistry& kinds);
void declare_mission19_globals(eng::GlobalTable& table);
