#pragma once
// Warrior: a warrior swings a mace on a chain round himself and throws it at five monsters; a mace
// that comes back and touches him once it has been away kills him.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission32(eng::KindRegistry& kinds);
void room_juego32_creation(eng::Game& g);
