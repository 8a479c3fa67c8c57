#pragma once
#include "engine/game.h"
namespace app {
// Registers every kind, scene, sprite folder and sound of the game into a fresh Game.
void install_game(eng::Game& g);
}  // namespace app
