#pragma once
// Bat: a bat flaps its way right through a cave between pipes that rise from the floor and hang
// from the roof, past four checkpoints to the way out. Any wall downs it.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission24(eng::KindRegistry& kinds);
void room_juego24_creation(eng::Game& g);
