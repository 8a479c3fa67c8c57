#pragma once
// Dig: a digger in his hole ducks under a spiked ball that a winch hauls up and lets drop.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission05(eng::KindRegistry& kinds);
