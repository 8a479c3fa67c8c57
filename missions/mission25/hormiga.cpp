/*
 * Scores the ant when squash() calls in, its corpse already pinned and its fade timer set.
 */
#include "missions/mission25/hormiga.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"

void hormiga::squashed() {
    eng::Game& g = game();
    G(g).puntajej[25] += 1;
    play_sound(g, "snd_aplastado");
    play_sound(g, "snd_coin");
}
