/*
 * Reads the stored answer at creation and picks the first scene from it; step ends the object
 * outside the policy scenes.
 */
#include "screens/policy_controller.h"

#include <string>

#include "core/globals.h"
#include "core/saved_files.h"
#include "core/scene_groups.h"
#include "engine/game.h"
#include "screens/screen_scenes.h"

namespace {
bool in_policy_scenes(const std::string& scene) {
    return scene == bv::kRoomPrevPol || scene == bv::kRoomPrivacyPol;
}
}  // namespace

void controlador_pol::create() {
    persistent = true;
    Globals& gl = G(*this);
    gl.politica = bv::read_policy(gl.storage);
    // Only 0 leads to the policy screen; any other stored value goes straight on.
    if (gl.politica == 0) {
        game().goto_scene(std::string(bv::kRoomPrivacyPol));
        return;
    }
    game().goto_scene(std::string(bv::kRoomVars));
    destroy();
}

void controlador_pol::step() {
    if (!in_policy_scenes(game().scene_name())) destroy();
}
