#pragma once
#include "app/startup.h"
#include "engine/instance.h"

namespace app {
// Registers every kind, scene, sprite folder and sound of the game into a fresh Game, points its
// saved files at ctx.data_dir, and says how the game starts.
void install_game(eng::Game& g, const InstallContext& ctx, Startup& startup);
}  // namespace app
