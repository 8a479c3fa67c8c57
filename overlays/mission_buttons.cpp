#include "overlays/mission_buttons.h"

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"
#include "engine/canvas.h"
#include "kit/play_state.h"
#include "overlays/confirm_panels.h"

namespace {

bool in_hub_or_menu(const eng::Game& g) {
    return g.scene_name() == bv::kRoomHub || g.scene_name() == bv::kRoomMenu;
}

}  // namespace

bool mission_button::answers() const {
    return kit::play_runs(*this) && !in_hub_or_menu(game());
}

// While play stands still the buttons are inert and let the touch through: a release anywhere
// must still dismiss the briefing.
bool mission_button::claims_touch(double screen_x, double screen_y) const {
    return answers() && bbox().contains(screen_x, screen_y);
}

void mission_button::touch_press() {
    const eng::InputState& in = game().input();
    if (!claims_touch(in.press_x, in.press_y)) return;
    play_sound(game(), "snd_click");
    frame = 1;
    G(*this).receso = pause_state();
}

void mission_button::touch_release() {
    // Released anywhere: a finger that slid off must not leave the button drawn pressed for good.
    frame = 0;
}

void mission_button::draw_screen(eng::Canvas& c) {
    if (in_hub_or_menu(game())) return;
    draw_self(c);
    c.sprite("spr_restart_y_menu", icon(), x, y);
}

void boton_menu::step() {
    const Globals& gl = G(*this);
    if (gl.receso == 2 && gl.ganar == 0 && gl.perder == 0 && gl.tuto == 0 && !game().exists<go_menu>())
        game().create<go_menu>(gl.posx_lose, gl.posy_lose);
}

void place_mission_buttons(eng::Game& g) {
    g.create<boton_restart>(kBotonRestartX, kMissionButtonsY);
    g.create<boton_menu>(kBotonMenuX, kMissionButtonsY);
}
