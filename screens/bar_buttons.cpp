#include "screens/bar_buttons.h"

#include <string>

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"
#include "engine/game.h"
#include "engine/platform.h"
#include "screens/share_text.h"

namespace {
// Where the buttons come to rest, in the windows of the bar.
constexpr double kBarLine = 392;
}  // namespace

void snd::create() {
    settle(kBarLine);
}

void snd::step() {
    menu_button::step();
    frame = G(*this).sonido == 1 ? 0 : 1;
}

void snd::released_over() {
    Globals& gl = G(*this);
    gl.sonido = gl.sonido == 1 ? 0 : 1;
    // Saved at once, not only when the menu is left: a kill right after the switch keeps it.
    bv::write_settings(gl.storage, {gl.sonido, gl.musica});
    // Switched on, the game says so with the sound it has just got back.
    if (gl.sonido == 1) play_sound(game(), "snd_receso");
}

void music::create() {
    settle(kBarLine);
}

void music::released_over() {
    play_sound(game(), "snd_receso");
    game().goto_scene(std::string(bv::kRoomRate));
}

void share::create() {
    settle(kBarLine);
}

void share::pressed() {
    const Globals& gl = G(*this);
    game().platform().share_text(share_text(gl.idioma, gl.shipped.store_page));
}

void reset::create() {
    settle(kBarLine);
}

void reset::pressed() {
    game().goto_scene(std::string(bv::kRoomReset));
}

void x_exit::create() {
    // A page in a browser cannot close its own tab: a button that could only do nothing is not shown.
    const eng::Platform& p = game().platform();
    if (!p.is_android() && !p.can_quit()) {
        destroy();
        return;
    }
    settle(kBarLine);
}

void x_exit::pressed() {
    // A phone keeps apps in the background; a desktop player who presses exit means to quit.
    eng::Platform& p = game().platform();
    if (p.is_android())
        p.minimize();
    else
        p.request_quit();
}
