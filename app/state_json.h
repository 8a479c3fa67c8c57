#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/instance.h"

namespace app {

using Json = nlohmann::ordered_json;

// The game as a tool sees it: {"step", "scene", "globals", "instances", "sounds"}, where `sounds`
// are the names started since the previous state was taken (so taking one takes them from the bank).
Json take_state(eng::Game& g);

// One line of JSON. Text that is not valid UTF-8 (a garbage command echoed in an error) is
// replaced, never thrown over.
std::string json_line(const Json& j);
Json error_json(const std::string& message);
Json ok_json();

}  // namespace app
