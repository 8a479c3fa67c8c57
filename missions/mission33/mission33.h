#pragma once
// Bin: a gangster bats balls dropped beside him into a bin across the alley, five balls in all.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission33(eng::KindRegistry& kinds);
void room_juego33_creation(eng::Game& g);
