#include "app/game_content.h"
namespace app {
void install_game(eng::Game&) {}
}  // namespace app
