#pragma once
#include <string_view>

#include "engine/instance.h"

// Every sound effect of the game goes through here, so the menu's sound switch silences them all.
// `gain` (0..1) softens this one play only; a sound's lasting volume is the bank's set_volume.
void play_sound(eng::Game& g, std::string_view name, bool loop = false, double gain = 1.0);
