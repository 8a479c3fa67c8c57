#pragma once
// Escape: an agent who never stops walking is turned through a small maze of doors, a floor button,
// potions, a guard and a key to the exit.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/kinds.h"

void register_mission38(eng::KindRegistry& kinds);
void declare_mission38_globals(eng::GlobalTable& t);
void room_juego38_creation(eng::Game& g);
