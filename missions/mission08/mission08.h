#pragma once
// Zombie: tap fast to walk a zombie up to a human before he gets home.
#include "engine/game.h"
#include "engine/kinds.h"

void register_mission08(eng::KindRegistry& kinds);
