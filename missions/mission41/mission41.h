#pragma once
// Platforms: a runner who never stops climbs from ledge to ledge to the door before the clock runs
// out; a press jumps, walls turn him back, the spring throws him up and to the left.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission41(eng::KindRegistry& kinds);
void room_juego41_creation(eng::Game& g);
