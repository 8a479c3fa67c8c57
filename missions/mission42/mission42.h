#pragma once
// Basket: Larry throws from the right; the player, who can only jump, heads each ball into the hoop
// on the left. Two baskets before the 15-second clock runs out.
#include "engine/kinds.h"

void register_mission42(eng::KindRegistry& kinds);
