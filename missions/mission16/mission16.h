#pragma once
// Ninja run: a ninja runs along a row of spear traps while the screen is free and stands still
// while it is held; every spear that shoots up past him scores, and the open door at the end wins.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission16(eng::KindRegistry& kinds);
void room_juego16_creation(eng::Game& g);
