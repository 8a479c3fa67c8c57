#pragma once
// Skeleton: a skeleton walks by itself along two floors; a tap on a teleport door moves it to the
// other floor. Drop the cracked block on the bomb, step on the button, leave by the opened exit.
#include "engine/kinds.h"

void register_mission28(eng::KindRegistry& kinds);
