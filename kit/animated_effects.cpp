/*
 * Sets up short-lived effects at their creation, with random size and speed for the smoke and a
 * sound for the blast and the ground hit.
 */
#include "kit/animated_effects.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/play_state.h"
#include "kit/sound_once.h"

void humo_mesa::create() {
    eng::Random& rng = game().rng();
    anim_speed = rng.range(0.1, 0.4);
    xscale = yscale = rng.range(1, 2);
}

void explosion::create() {
    xscale = yscale = 3;
    const char* const kBlast = "snd_explosion_8bit";
    if (kit::play_runs(*this)) kit::play_if_quiet(game(), kBlast);
}

void golpesuelo::create() {
    play_sound(game(), "snd_golpesuelo");
}
