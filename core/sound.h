#pragma once
#include <string_view>

#include "engine/game.h"

// Every sound effect of the game goes through here, so the menu's sound switch silences them all.
void play_sound(eng::Game& g, std::string_view name, bool loop = false);
