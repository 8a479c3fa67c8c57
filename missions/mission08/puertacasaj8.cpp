/*
 * Removes the human when he touches the door, and the first such touch shuts it and starts the
 * countdown to the loss.
 */
#include "missions/mission08/puertacasaj8.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"
#include "missions/mission08/victima.h"

void puertacasaj8::timer(int index) {
    if (index == 0) kit::raise_loss(G(*this));
}

void puertacasaj8::contact(eng::Instance& other) {
    if (!other.is<victima>()) return;
    other.destroy();
    // The shut frame marks the countdown as started, so another touch can't restart it.
    if (shown_frame() != kOpenFrame) return;
    play_sound(game(), "snd_cierrapuerta");
    set_timer(0, kLossDelay);
    frame = kShutFrame;
}
