#include "missions/mission08/puertacasaj8.h"

#include "core/globals.h"
#include "core/sound.h"
#include "core/surfaces.h"
#include "engine/game.h"
#include "missions/mission08/victima.h"

void puertacasaj8::create() {
    set_sprite("spr_puertacasaj8");
    anim_speed = 0;
    frame = kOpenFrame;
    // Its sensor is the far part of the doorway: he is inside it when he touches it.
    give_static_body(*this, /*sensor=*/true);
}

void puertacasaj8::timer(int index) {
    if (index == 0) G(*this).perder = 1;
}

void puertacasaj8::contact(eng::Instance& other) {
    if (!other.is<victima>()) return;
    other.destroy();
    if (shown_frame() != kOpenFrame) return;
    play_sound(game(), "snd_cierrapuerta");
    set_timer(0, kLossDelay);
    frame = kShutFrame;
}
