/*
 * Passes a play request to the game's sound bank only while sonido is 1; otherwise the name is not
 * even looked up.
 */
#include "core/sound.h"

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/game.h"

void play_sound(eng::Game& g, std::string_view name, bool loop, double gain) {
    if (G(g).sonido == 1) g.sounds().play(name, loop, gain);
}
