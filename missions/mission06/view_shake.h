#pragma once
#include "engine/game.h"

// Puts the view at its resting place, or, with an amplitude, anywhere within that many units of it
// on each axis, drawn anew at every call: called every step, the ground trembles.
void shake_view(eng::Game& g, double rest_x, double rest_y, double amplitude);
