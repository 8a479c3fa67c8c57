#include "screens/bar_buttons.h"

#include <string>

#include "core/globals.h"
#include "core/scene_groups.h"
#include "core/sound.h"
#include "engine/game.h"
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
    if (gl.sonido == 1) {
        gl.sonido = 0;
        return;
    }
    // Switched on, the game says so with the sound it has just got back.
    gl.sonido = 1;
    play_sound(game(), "snd_receso");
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
    eng::Platform& p = game().platform();
    const Globals& gl = G(*this);
    if (p.is_android()) p.share_text(share_text(gl.idioma, gl.shipped.store_page));
}

void reset::create() {
    settle(kBarLine);
}

void reset::pressed() {
    game().goto_scene(std::string(bv::kRoomReset));
}

void x_exit::create() {
    settle(kBarLine);
}

void x_exit::pressed() {
    if (game().platform().is_android()) game().platform().minimize();
}
