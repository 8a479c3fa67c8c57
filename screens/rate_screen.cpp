/*
 * Supplies the rate panel's question and buttons, and what each button does.
 */
#include "screens/rate_screen.h"

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"

std::string ratear::question() const {
    return G(*this).idioma == 0 ? "¿NOS DAS 5 ESTRELLAS?" : "GIVE US 5 STARS?";
}

void ratear::bring_buttons() {
    // The old id goes in and the id to keep comes out, as this runs on every step.
    left_id = bring_button<ratearsi>(left_id, -kButtonSpread);
    right_id = bring_button<ratearno>(right_id, kButtonSpread);
}

void ratearsi::act() {
    play_sound(game(), "snd_sube");
    const std::string& page = G(*this).shipped.store_page;
    // With no store page set, the press still plays its sound and resets the size.
    if (!page.empty()) game().platform().open_url(page);
    xscale = yscale = 1;
}

void ratearno::act() {
    game().goto_scene(std::string(bv::kRoomMenu));
}
