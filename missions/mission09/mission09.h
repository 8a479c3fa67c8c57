#pragma once
// Jump: an agent on a spring bounds across five platforms over lava to the exit door.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission09(eng::KindRegistry& kinds);
void room_juego9_creation(eng::Game& g);
