#pragma once
// Frog: a frog turning on a floating log charges and releases jumps from log to log until it
// reaches the far bank; a jump that ends in the water sinks it.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission10(eng::KindRegistry& kinds);
