/*
 * Supplies the reset panel's question and buttons, and what each button does.
 */
#include "screens/reset_screen.h"

#include "core/globals.h"
#include "core/saved_files.h"
#include "core/scene_groups.h"
#include "core/sound.h"

std::string resetear::question() const {
    return G(*this).idioma == 0 ? "¿RESETEAR EL JUEGO?" : "RESET THE GAME?";
}

void resetear::bring_buttons() {
    // The refusal is on the left here, while the rate panel has its yes on that side.
    left_id = bring_button<resetno>(left_id, -kButtonSpread);
    right_id = bring_button<resetsi>(right_id, kButtonSpread);
}

void resetno::act() {
    game().goto_scene(std::string(bv::kRoomMenu));
}

void resetsi::act() {
    play_sound(game(), "snd_sube");
    const Globals& gl = G(*this);
    // Stored before the move to the menu is asked for.
    bv::write_hub_reset(gl.storage, gl.inicontrolador);
    game().goto_scene(std::string(bv::kRoomMenu));
}
