#pragma once
#include "engine/instance.h"

// Adds every scene of the game, in the game's order: a step to "the next scene" follows it.
void add_scene_table(eng::Game& g);
