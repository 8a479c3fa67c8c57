#pragma once
#include "engine/kinds.h"

// The shared effects, the confetti control and the mission clocks. Their art is found by the
// game's scan of the art folders, their sounds are the game's shared ones.
void register_kit(eng::KindRegistry& kinds);
