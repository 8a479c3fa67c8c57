#include "scenes/scene_table.h"

#include <string>
#include <vector>

#include "core/pantalla.h"
#include "missions/mission_table.h"
#include "overlays/mission_buttons.h"
#include "screens/screen_scenes.h"

namespace {

struct SceneEntry {
    const char* name;
    const char* file;                      // in scenes/; nullptr for a scene with nothing placed
    void (*creation_code)(eng::Game& g);  // nullptr for none
};

// The whole game in order: the policy check and screen, the start-up, the menu and the hub come
// before the eighty missions; the reset and rate screens, which only the menu reaches, after them.
const std::vector<SceneEntry> kBeforeMissions = {
    {"room_prev_pol", "room_prev_pol.tmj", nullptr},
    {"room_privacypol", "room_privacypol.tmj", nullptr},
    {"room_vars", "room_vars.tmj", nullptr},
    {"room_menu", "room_menu.tmj", room_menu_creation_code},
    {"room_juegos", "room_juegos.tmj", nullptr},
};
const std::vector<SceneEntry> kAfterMissions = {
    {"room_reset", "room_reset.tmj", nullptr},
    {"room_rate", "room_rate.tmj", nullptr},
};

// What every mission scene has: the score lamps along the bottom edge and the two buttons.
void mission_furniture(eng::Game& g) {
    g.create<pantalla>(pantalla::kPanelX, pantalla::kLampY);
    place_mission_buttons(g);
}

}  // namespace

void add_scene_table(eng::Game& g) {
    const std::string folder = "scenes/";
    auto add = [&](const std::string& name, const std::string& file, void (*code)(eng::Game&),
                   void (*furniture)(eng::Game&) = nullptr) {
        g.scenes().add({name, file.empty() ? "" : folder + file, code, furniture});
    };
    for (const SceneEntry& s : kBeforeMissions) add(s.name, s.file ? s.file : "", s.creation_code);
    for (const MissionEntry& m : mission_table()) {
        const std::string name = "room_juego" + std::to_string(m.number);
        add(name, name + ".tmj", m.creation_code, mission_furniture);
    }
    for (const SceneEntry& s : kAfterMissions) add(s.name, s.file ? s.file : "", s.creation_code);
}
