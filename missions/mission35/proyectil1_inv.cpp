/*
 * Ends the mission when the axe's copy meets the viking: it raises the loss, bursts blood
 * particles and destroys the axe.
 */
#include "missions/mission35/proyectil1_inv.h"

#include "core/globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "kit/body_effects.h"
#include "kit/effect_helpers.h"
#include "kit/mission_outcome.h"
#include "kit/particle_sprites.h"
#include "missions/mission35/jugador1j2.h"
#include "missions/mission35/proyectil1.h"

void proyectil1_inv::contact(eng::Instance& other) {
    if (!other.is<jugador1j2>()) return;
    kit::raise_loss(G(*this));
    play_sound(game(), "snd_muertej8");
    kit::burst<particulas>(
        *this, 50, [](particulas& p) { p.set_sprite(&kit::pick_sprite(p.game(), kit::sprites::sangre)); });
    // The axe's removal() drops this copy as well, so it does not destroy itself here.
    for (proyectil1* axe : game().all<proyectil1>()) axe->destroy();
}
