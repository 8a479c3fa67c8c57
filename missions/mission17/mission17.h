#pragma once
// Invasion: a castle cannon shoots the bad characters that walk in; the good ones must reach the door.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/kinds.h"

void register_mission17(eng::KindRegistry& kinds);
void declare_mission17_globals(eng::GlobalTable& table);
