#pragma once
#include "engine/instance.h"

// A burst of fifty drops of blood over a shot character's box.
void bleed_j17(eng::Instance& shot);
