#include "scenes/scene_table.h"

#include <string>

#include "build_config.h"

namespace {

struct SceneEntry {
    const char* name;
    const char* file;  // in scenes/; nullptr for a scene with nothing placed
};

// The whole game in order: the policy check and screen, the start-up, the menu, the hub, the
// eighty missions, then the reset and rate screens that only the menu reaches.
constexpr SceneEntry kScenes[] = {
    {"room_vars", "room_vars.tmj"},
};

}  // namespace

void add_scene_table(eng::Game& g) {
    const std::string folder = std::string(eng::build::kSourceDir) + "/scenes/";
    for (const SceneEntry& s : kScenes) g.scenes().add({s.name, s.file ? folder + s.file : "", nullptr});
}
