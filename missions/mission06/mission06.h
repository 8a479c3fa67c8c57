#pragma once
// Golf: aim with a swinging arrow, hold for strength, release to shoot, and sink ten balls in the
// holes of platforms that rise out of the sea, within sixty seconds.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/kinds.h"

void register_mission06(eng::KindRegistry& kinds);
void declare_mission06_globals(eng::GlobalTable& table);
void room_juego6_creation(eng::Game& g);
