#include "app/game_content.h"

#include <memory>
#include <string>

#include "core/core_kinds.h"
#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/shipped_settings.h"
#include "core/sound_names.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/platform.h"
#include "engine/render/sprites.h"
#include "hub/register_hub.h"
#include "kit/register_kit.h"
#include "missions/mission_table.h"
#include "overlays/register_overlays.h"
#include "scenes/scene_table.h"
#include "screens/register_screens.h"
#include "screens/screen_scenes.h"

namespace app {

namespace {
// Passing through the hub is what makes the master controller open a mission with its briefing.
// A named scene skips the policy screens, but not the start-up scene that creates the master
// controller; a policy screen itself is shown as it is, before the controller exists.
void enter_from_hub(eng::Game& g, const std::string& scene) {
    if (scene == bv::kRoomPrevPol || scene == bv::kRoomPrivacyPol) {
        g.change_scene_now(scene);
        return;
    }
    const std::string vars(bv::kRoomVars);
    if (g.scene_name() != vars) g.change_scene_now(vars);
    // Only the menu leads to the reset and rate screens, and they show no briefing.
    if (scene == bv::kRoomReset || scene == bv::kRoomRate) {
        g.change_scene_now(std::string(bv::kRoomMenu));
        g.change_scene_now(scene);
        return;
    }
    const std::string hub(bv::kRoomHub);
    if (scene != hub) g.change_scene_now(hub);
    g.change_scene_now(scene);
}
}  // namespace

void install_game(eng::Game& g, const InstallContext& ctx, Startup& startup) {
    const eng::DataManifest& data = g.assets().manifest();
    g.sprites().load(g.assets(), data.sprites);
    g.sounds().load_recipes(g.assets(), data.sounds);
    check_sound_bank(g.sounds(), g.assets());
    auto globals = std::make_unique<Globals>(g.platform().language());
    globals->storage.set_dir(ctx.data_dir);
    globals->storage.on_written(ctx.after_save);
    globals->shipped = bv::read_shipped_settings(bv::shipped_settings_path(g.assets()));
    g.set_globals(std::move(globals));
    register_core_kinds(g.kinds());
    register_kit(g.kinds());
    register_overlay_kinds(g.kinds());
    register_hub_kinds(g.kinds());
    register_screen_kinds(g.kinds());
    for (const MissionEntry& m : mission_table()) {
        m.register_kinds(g.kinds());
        if (m.declare_globals) m.declare_globals(*g.globals());
    }
    add_scene_table(g);
    startup.first_scene = std::string(bv::kRoomPrevPol);
    startup.enter_from_hub = enter_from_hub;
}

}  // namespace app
