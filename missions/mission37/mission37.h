#pragma once
// Rope: a tug of war that starts after a 3-2-1 countdown. Every release pulls; drag the rival onto
// the centre mark before he drags you onto it.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/kinds.h"

void register_mission37(eng::KindRegistry& kinds);
void declare_mission37_globals(eng::GlobalTable& table);
