#pragma once
// Every kind the game registers with what it starts with and the values a scene may give it, as
// one JSON document: the scene tools read it to draw each placed object with its kind's sprite.
#include <string>

#include "engine/kinds.h"

namespace app {

std::string kinds_json(const eng::KindRegistry& kinds);

}  // namespace app
