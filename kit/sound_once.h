#pragma once
// A sound that must not stutter: started again only once it has finished, so a rule that fires in
// every step of a touch (a racket, a scrape, an engine) is heard as one sound, not a buzz.
#include <string_view>

#include "engine/game.h"

namespace kit {

// Plays `name` through the game's sound switch unless it is playing already.
void play_if_quiet(eng::Game& g, std::string_view name);

}  // namespace kit
