/*
 * Raises the loss at once, without looking at the score, and plays both sounds together.
 */
#include "missions/mission25/mariquita.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/mission_outcome.h"

void mariquita::squashed() {
    eng::Game& g = game();
    kit::raise_loss(G(g));
    play_sound(g, "snd_aplastado");
    play_sound(g, "snd_error");
}
